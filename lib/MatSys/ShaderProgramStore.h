#pragma once

#include "MatSys/I_ShaderProgram.h"
#include "MatSys/ShaderProgramStoreIterator.h"
#include "Util/NamePtrStore.h"

#include <memory>
#include <string>

namespace MatSys {

class I_ShaderProgramMaker;
class ShaderParams;

// Shader programs by name, made on first request by the maker (not owned). The store owns
// the programs; a program that could not be made is not stored and is asked for again next
// time.
class ShaderProgramStore {
public:
    explicit ShaderProgramStore(I_ShaderProgramMaker* maker = nullptr);
    ShaderProgramStore(const ShaderProgramStore&) = delete;
    ShaderProgramStore& operator=(const ShaderProgramStore&) = delete;
    virtual ~ShaderProgramStore();

    virtual void setProgramMaker(I_ShaderProgramMaker* maker);
    virtual bool exists(const std::string& name) const;
    // The stored program; with create, one is made with no parameters when there is none.
    virtual I_ShaderProgram* get(const std::string& name, bool create);
    // A name that is taken keeps its program, which is returned; the given one then stays with
    // the caller.
    virtual I_ShaderProgram* add(const std::string& name, I_ShaderProgram* program);
    // An existing program takes the parameters (null if it refuses them); otherwise the maker
    // makes one by name, or from the definition file at path.
    virtual I_ShaderProgram* add(const std::string& name, const ShaderParams& params);
    virtual I_ShaderProgram* add(const std::string& name, const ShaderParams& params,
                                 const std::string& path);
    virtual bool destroy(const std::string& name);
    virtual void clear();
    virtual std::unique_ptr<ShaderProgramStoreIterator> getIterator() const;

private:
    Util::NamePtrStore<I_ShaderProgram> m_store{"ShaderProgramStore"};
    I_ShaderProgramMaker* m_maker;
};

} // namespace MatSys
