#include "Font/TextureFont.h"

#include "MatSys/I_Color.h"
#include "MatSys/I_Texture.h"
#include "Util/Utf8.h"

#include <GL/glew.h>

#include <FTGL/ftgl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace FontFTGL {

namespace {

constexpr unsigned int DPI = 72;

} // namespace

class TextureFont::Charmap {
public:
    explicit Charmap(const std::string& path) {
        if (FT_Init_FreeType(&m_library) != 0) {
            m_library = nullptr;
        } else if (FT_New_Face(m_library, path.c_str(), 0, &m_face) != 0) {
            m_face = nullptr;
        }
    }
    ~Charmap() {
        if (m_face) {
            FT_Done_Face(m_face);
        }
        if (m_library) {
            FT_Done_FreeType(m_library);
        }
    }
    Charmap(const Charmap&) = delete;
    Charmap& operator=(const Charmap&) = delete;

    // FreeType selects a face's Unicode map when it opens it; a face without one has no
    // character that the text's UTF-8 could name. Glyph 0 is the face's "missing" box.
    bool has(char32_t codePoint) const {
        return m_face && m_face->charmap && m_face->charmap->encoding == FT_ENCODING_UNICODE &&
               FT_Get_Char_Index(m_face, codePoint) != 0;
    }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

TextureFont::TextureFont(const std::string& path, int size) : AFont::I_Font(path) {
    auto font = std::make_unique<FTTextureFont>(path.c_str());
    m_error = font->Error();
    if (m_error != 0 || size < 1 || !font->FaceSize(static_cast<unsigned int>(size), DPI)) {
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

bool TextureFont::canDraw(char32_t codePoint) const {
    if (!m_font || codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
        return false;
    }
    if (!m_charmap) {
        m_charmap = std::make_unique<Charmap>(getName());
    }
    return m_charmap->has(codePoint);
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
    // FTGL binds its glyph textures on unit 0 and gives texture coordinates for that unit
    // only, so the font's texture goes on a later unit and takes its coordinates from the
    // text's position: one repeat per point size, from the pen position up and along.
    const int unit = std::max(m_textureUnit, 1);
    if (useTexture) {
        useTexture->beginUsing(unit);
        const float scale = 1.0f / static_cast<float>(std::max(getSize(), 1));
        const GLfloat sPlane[] = {scale, 0.0f, 0.0f, -static_cast<float>(position.X()) * scale};
        const GLfloat tPlane[] = {0.0f, scale, 0.0f, -static_cast<float>(position.Y()) * scale};
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
        glTexGenfv(GL_S, GL_OBJECT_PLANE, sPlane);
        glTexGenfv(GL_T, GL_OBJECT_PLANE, tPlane);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        glActiveTexture(GL_TEXTURE0);
        glClientActiveTexture(GL_TEXTURE0);
    }
    // Text goes over whatever is there: a near object drawn before must not hide it, and the
    // text leaves the depth buffer as it was.
    glPushAttrib(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // FTGL reads past its glyph map on bytes that are no UTF-8, so it only ever sees text that
    // is: a text made at run time may hold anything.
    std::string repaired;
    if (!Util::isWellFormedUtf8(text)) {
        repaired = Util::repairedUtf8(text, canDraw(Util::REPLACEMENT_CHARACTER)
                                                ? Util::REPLACEMENT_CHARACTER
                                                : char32_t{'?'});
    }
    const std::string& drawn = repaired.empty() ? text : repaired;
    const FTPoint end = m_font->Render(drawn.c_str(), -1, position, FTPoint(), FTGL::RENDER_ALL);
    glPopAttrib();
    if (useTexture) {
        useTexture->endUsing(unit);
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glActiveTexture(GL_TEXTURE0);
        glClientActiveTexture(GL_TEXTURE0);
    }
    return end;
}

} // namespace FontFTGL
