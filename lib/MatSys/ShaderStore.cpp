/*
 * Links shader names to the maker through the base store, so a shader is made from its name alone
 * or from a definition file.
 */
#include "MatSys/ShaderStore.h"

#include "MatSys/I_ShaderMaker.h"

namespace MatSys {

ShaderStore::ShaderStore(I_ShaderMaker* maker) : ObjectStore("ShaderStore", maker) {}

void ShaderStore::setShaderMaker(I_ShaderMaker* maker) {
    setMaker(maker);
}

void ShaderStore::getTypeStrings(std::vector<std::string>& out) const {
    if (getMaker()) {
        getMaker()->getTypeStrings(out);
    }
}

// The same as get with create set.
I_Shader* ShaderStore::add(const std::string& name) {
    return get(name, true);
}

I_Shader* ShaderStore::add(const std::string& name, const std::string& path) {
    return findOrMake(name, [&](I_ShaderMaker& maker) { return maker.create(name, path); });
}

} // namespace MatSys
