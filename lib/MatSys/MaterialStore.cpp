/*
 * Keeps materials by name and has the material maker build those not yet stored. Each add first
 * looks for a stored material of that name and only updates its parameters; otherwise addMade
 * hands the maker a call that builds it.
 */
#include "MatSys/MaterialStore.h"

#include "MatSys/Material.h"
#include "MatSys/MaterialMaker.h"

namespace MatSys {

MaterialStore::MaterialStore(MaterialMaker* maker) : ObjectStore("MaterialStore", maker) {}

std::string MaterialStore::getMatdefExt() const {
    return getMaker() ? getMaker()->getMatdefExt() : "WTH!!";
}

void MaterialStore::setMaterialMaker(MaterialMaker* maker) {
    setMaker(maker);
}

Material* MaterialStore::add(const std::string& name, const ShaderParams* params) {
    if (Material* existing = find(name)) {
        existing->setParams(params);
        return existing;
    }
    return addMade(name, [&](MaterialMaker& maker) { return maker.create(name, params); });
}

Material* MaterialStore::add(const std::string& name, const ShaderParams* params,
                             const std::string& path) {
    if (Material* existing = find(name)) {
        if (params) {
            existing->setParams(params);
        }
        return existing;
    }
    return addMade(name, [&](MaterialMaker& maker) { return maker.create(name, params, path); });
}

Material* MaterialStore::makeNamed(MaterialMaker& maker, const std::string& name) {
    // Goes through the name-only overload, so a name ending in the definition extension is read
    // from the load directory and any other name is read as its own path.
    return maker.create(name, static_cast<const ShaderParams*>(nullptr));
}

} // namespace MatSys
