#pragma once

#include "MatSys/I_ShaderProgram.h"
#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/ShaderProgramStoreIterator.h"
#include "Util/NamePtrStore.h"
#include "Util/ObjectStore.h"

#include <memory>
#include <string>

namespace MatSys {

class ShaderParams;

// Shader programs by name, made on first request by the maker (not owned). The store owns
// the programs; a program that could not be made is not stored and is asked for again next
// time.
class ShaderProgramStore
    : public Util::ObjectStore<I_ShaderProgram, I_ShaderProgramMaker, ShaderProgramStoreIterator> {
public:
    explicit ShaderProgramStore(I_ShaderProgramMaker* maker = nullptr);

    virtual void setProgramMaker(I_ShaderProgramMaker* maker);
    // The stored program; with create, one is made with no parameters when there is none.
    using ObjectStore::get;
    // A name that is taken keeps its program, which is returned; the given one then stays with
    // the caller.
    using ObjectStore::add;
    // An existing program takes the parameters (null if it refuses them); otherwise the maker
    // makes one by name, or from the definition file at path.
    virtual I_ShaderProgram* add(const std::string& name, const ShaderParams& params);
    virtual I_ShaderProgram* add(const std::string& name, const ShaderParams& params,
                                 const std::string& path);
    using ObjectStore::destroy;

protected:
    I_ShaderProgram* makeNamed(I_ShaderProgramMaker& maker, const std::string& name) override;
};

} // namespace MatSys
