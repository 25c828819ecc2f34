#pragma once

#include "Font/I_Font.h"

#include <memory>
#include <string>

class FTTextureFont;

namespace FontFTGL {

// One FTGL texture font loaded from a font file at one point size.
class TextureFont : public AFont::I_Font {
public:
    // A file FTGL cannot read, or a size it cannot set, leaves the font invalid.
    TextureFont(const std::string& path, int size);
    ~TextureFont() override;

    bool valid() const { return m_font != nullptr; }
    // FreeType's error from reading the file; 0 when it was read.
    int error() const { return m_error; }

    // FTGL's face size; 0 when invalid.
    int getSize() const override;
    // Sets the face size at 72 dpi; false for a size below 1 or one FTGL refuses.
    bool setSize(int size) override;
    // size + size / 2.
    float getRowHeight() const override;
    // From the font file's Unicode character map; an invalid font draws nothing.
    bool canDraw(char32_t codePoint) const override;
    // The given colour and texture, or the defaults. The texture is laid over the glyphs, one
    // repeat per point size from the pen position; it cannot share unit 0 with the glyphs, so
    // unit 0 means unit 1. An invalid font draws nothing and returns the position. Each byte of
    // the text that starts no UTF-8 character is drawn as U+FFFD, or as '?' by a font without
    // that character.
    FTPoint display(const std::string& text, const FTPoint& position,
                    MatSys::I_Color* color = nullptr,
                    MatSys::I_Texture* texture = nullptr) override;

private:
    // The font file opened again through FreeType: FTGL does not tell which characters a
    // face has. Opened on the first question only.
    class Charmap;

    std::unique_ptr<FTTextureFont> m_font;
    int m_error = 0;
    mutable std::unique_ptr<Charmap> m_charmap;
};

} // namespace FontFTGL
