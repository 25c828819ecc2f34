/*
 * Fills the base store's named slots with shader programs from the maker. A second add under a
 * name already taken hands the new parameters to the stored program instead of making another one.
 */
#include "MatSys/ShaderProgramStore.h"

#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/ShaderParams.h"

namespace MatSys {

ShaderProgramStore::ShaderProgramStore(I_ShaderProgramMaker* maker)
    : ObjectStore("ShaderProgramStore", maker) {}

void ShaderProgramStore::setProgramMaker(I_ShaderProgramMaker* maker) {
    setMaker(maker);
}

I_ShaderProgram* ShaderProgramStore::add(const std::string& name, const ShaderParams& params) {
    // A taken name is never remade. A refusal from setParams gives null, yet the program stays
    // stored under its name.
    if (I_ShaderProgram* existing = find(name)) {
        return existing->setParams(params) ? existing : nullptr;
    }
    return addMade(name, [&](I_ShaderProgramMaker& maker) { return maker.create(name, params); });
}

I_ShaderProgram* ShaderProgramStore::add(const std::string& name, const ShaderParams& params,
                                         const std::string& path) {
    if (I_ShaderProgram* existing = find(name)) {
        return existing->setParams(params) ? existing : nullptr;
    }
    return addMade(name,
                   [&](I_ShaderProgramMaker& maker) { return maker.create(name, params, path); });
}

// Makes a program from a name alone, using an empty parameter set.
I_ShaderProgram* ShaderProgramStore::makeNamed(I_ShaderProgramMaker& maker,
                                               const std::string& name) {
    return maker.create(name, ShaderParams());
}

} // namespace MatSys
