#include "Font/TextureFont.h"

#include "MatSys/I_Color.h"
#include "MatSys/I_Texture.h"

#include <GL/glew.h>

#include <FTGL/ftgl.h>

namespace FontFTGL {

namespace {

constexpr unsigned int DPI = 72;

} // namespace

TextureFont::TextureFont(const std::string& path, int size) : AFont::I_Font(path) {
    auto font = std::make_unique<FTTextureFont>(path.c_str());
    if (font->Error() != 0 || size < 1 || !font->FaceSize(static_cast<unsigned int>(size), DPI)) {
        return;
    }
    m_font = std::move(font);
}

TextureFont::~TextureFont() = default;

int TextureFont::getSize() const {
    return m_font ? static_cast<int>(m_font->FaceSize()) : 0;
}

bool TextureFont::setSize(int size) {
    // A negative size would turn into a huge unsigned one.
    if (!m_font || size < 1) {
        return false;
    }
    return m_font->FaceSize(static_cast<unsigned int>(size), DPI);
}

float TextureFont::getRowHeight() const {
    const int size = getSize();
    return static_cast<float>(size + size / 2);
}

FTPoint TextureFont::display(const std::string& text, const FTPoint& position,
                             MatSys::I_Color* color, MatSys::I_Texture* texture) {
    if (!m_font) {
        return position;
    }
    MatSys::I_Color* useColor = color ? color : m_color;
    MatSys::I_Texture* useTexture = texture ? texture : m_texture;
    if (useColor) {
        useColor->use();
    }
    if (useTexture) {
        useTexture->beginUsing(m_textureUnit);
        // FTGL binds its glyph textures on the active unit; on any other unit they would
        // replace ours.
        glActiveTexture(GL_TEXTURE0);
        glClientActiveTexture(GL_TEXTURE0);
    }
    const FTPoint end = m_font->Render(text.c_str(), -1, position, FTPoint(), FTGL::RENDER_ALL);
    if (useTexture) {
        useTexture->endUsing(m_textureUnit);
        glActiveTexture(GL_TEXTURE0);
        glClientActiveTexture(GL_TEXTURE0);
    }
    return end;
}

} // namespace FontFTGL
