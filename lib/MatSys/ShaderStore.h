#pragma once

#include "MatSys/I_Shader.h"
#include "MatSys/ShaderStoreIterator.h"
#include "Util/NamePtrStore.h"

#include <memory>
#include <string>
#include <vector>

namespace MatSys {

class I_ShaderMaker;

// Shaders by name, made on first request by the maker (not owned). The store owns the
// shaders; a shader that could not be made is not stored and is asked for again next time.
class ShaderStore {
public:
    explicit ShaderStore(I_ShaderMaker* maker = nullptr);
    ShaderStore(const ShaderStore&) = delete;
    ShaderStore& operator=(const ShaderStore&) = delete;
    virtual ~ShaderStore();

    virtual void setShaderMaker(I_ShaderMaker* maker);
    virtual bool exists(const std::string& name) const;
    // The stored shader; with create, the maker makes one by name when there is none.
    virtual I_Shader* get(const std::string& name, bool create);
    // A name that is taken keeps its shader, which is returned; the given one then stays with
    // the caller.
    virtual I_Shader* add(const std::string& name, I_Shader* shader);
    virtual I_Shader* add(const std::string& name);
    // The stored shader, or one made from the definition file at path.
    virtual I_Shader* add(const std::string& name, const std::string& path);
    virtual bool destroy(const std::string& name);
    virtual void clear();
    // The maker's name endings that select a shader type; nothing without a maker.
    virtual void getTypeStrings(std::vector<std::string>& out) const;
    virtual std::unique_ptr<ShaderStoreIterator> getIterator() const;

private:
    Util::NamePtrStore<I_Shader> m_store{"ShaderStore"};
    I_ShaderMaker* m_maker;
};

} // namespace MatSys
