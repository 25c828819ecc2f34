#pragma once

#include "MatSys/I_Shader.h"
#include "MatSys/I_ShaderMaker.h"
#include "MatSys/ShaderStoreIterator.h"
#include "Util/NamePtrStore.h"
#include "Util/ObjectStore.h"

#include <memory>
#include <string>
#include <vector>

namespace MatSys {

// Shaders by name, made on first request by the maker (not owned). The store owns the
// shaders; a shader that could not be made is not stored and is asked for again next time.
class ShaderStore : public Util::ObjectStore<I_Shader, I_ShaderMaker, ShaderStoreIterator> {
public:
    explicit ShaderStore(I_ShaderMaker* maker = nullptr);

    virtual void setShaderMaker(I_ShaderMaker* maker);
    // The maker's name endings that select a shader type; nothing without a maker.
    virtual void getTypeStrings(std::vector<std::string>& out) const;
    // The stored shader; with create, the maker makes one by name when there is none.
    using ObjectStore::get;
    // A name that is taken keeps its shader, which is returned; the given one then stays with
    // the caller.
    using ObjectStore::add;
    virtual I_Shader* add(const std::string& name);
    // The stored shader, or one made from the definition file at path.
    virtual I_Shader* add(const std::string& name, const std::string& path);
    using ObjectStore::destroy;
};

} // namespace MatSys
