/*
 * Links texture names to the maker through the base store, so each texture is made when it is
 * first asked for.
 */
#include "MatSys/TextureStore.h"

#include "MatSys/I_Texture.h"
#include "MatSys/I_TextureMaker.h"

namespace MatSys {

TextureStore::TextureStore(I_TextureMaker* maker) : ObjectStore("TextureStore", maker) {}

void TextureStore::setTextureMaker(I_TextureMaker* maker) {
    setMaker(maker);
}

I_Texture* TextureStore::add(const std::string& name) {
    return get(name, true);
}

} // namespace MatSys
