#include "MatSys/TextureStore.h"

#include "MatSys/I_Texture.h"
#include "MatSys/I_TextureMaker.h"

namespace MatSys {

TextureStore::TextureStore(I_TextureMaker* maker) : m_maker(maker) {}

TextureStore::~TextureStore() = default;

void TextureStore::setTextureMaker(I_TextureMaker* maker) {
    m_maker = maker;
}

bool TextureStore::exists(const std::string& name) const {
    return m_textures.exists(name);
}

I_Texture* TextureStore::get(const std::string& name, bool create) {
    I_Texture* texture = m_textures.get(name);
    if (texture == nullptr && create && m_maker != nullptr) {
        texture = m_textures.add(name, m_maker->create(name));
    }
    return texture;
}

I_Texture* TextureStore::add(const std::string& name, I_Texture* texture) {
    return m_textures.add(name, texture);
}

I_Texture* TextureStore::add(const std::string& name) {
    return get(name, true);
}

bool TextureStore::destroy(const std::string& name) {
    return m_textures.destroy(name);
}

void TextureStore::clear() {
    m_textures.clear();
}

std::unique_ptr<TextureStore::Iterator> TextureStore::getIterator() const {
    return m_textures.getPairIterator();
}

} // namespace MatSys
