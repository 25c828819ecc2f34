#pragma once

#include "Util/NamedObject.h"

#include <FTGL/ftgl.h>

#include <string>

namespace MatSys {
class I_Color;
class I_Texture;
} // namespace MatSys

namespace AFont {

// A font that draws text at a pen position. Its name is the path of the font file. The
// default colour and texture are used when display() is given none; they are not owned.
class I_Font : public Util::NamedObject {
public:
    explicit I_Font(const std::string& name) : Util::NamedObject(name) {}
    I_Font(const I_Font&) = delete;
    I_Font& operator=(const I_Font&) = delete;
    ~I_Font() override = default;

    // The point size.
    virtual int getSize() const = 0;
    virtual bool setSize(int size) = 0;
    // The distance from one line of text to the next, in pixels.
    virtual float getRowHeight() const = 0;
    virtual void setColor(MatSys::I_Color* color) { m_color = color; }
    virtual void setTexture(MatSys::I_Texture* texture, int unit) {
        m_texture = texture;
        m_textureUnit = unit;
    }
    // Whether the font has a glyph for the Unicode code point. Without a way to ask, printable
    // ASCII, which every font of the game has.
    virtual bool canDraw(char32_t codePoint) const { return codePoint >= 0x20 && codePoint < 0x7F; }
    // Draws text with its baseline starting at position; returns the pen position after it.
    virtual FTPoint display(const std::string& text, const FTPoint& position,
                            MatSys::I_Color* color = nullptr,
                            MatSys::I_Texture* texture = nullptr) = 0;

protected:
    MatSys::I_Color* m_color = nullptr;
    MatSys::I_Texture* m_texture = nullptr;
    int m_textureUnit = 0;
};

} // namespace AFont
