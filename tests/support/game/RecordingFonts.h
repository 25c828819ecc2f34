#pragma once

// Fonts that draw for real and write down every text they draw, where and in which colour, so
// a test sees what a text or menu view showed.

#include "Font/FontManager.h"
#include "Font/I_Font.h"
#include "Font/I_FontManager.h"
#include "MatSys/I_Color.h"
#include "Util/RGBA.h"

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace GameTest {

// What a text view drew: the text, its pen position and its colour as RRGGBBAA.
struct Drawn {
    std::string text;
    int x;
    int y;
    unsigned int rgba;
    bool operator==(const Drawn&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "\"" << d.text << "\"@" << d.x << "," << d.y << " #" << std::hex << d.rgba
               << std::dec;
}

// A real font that also writes down what it draws.
class RecordingFont : public AFont::I_Font {
public:
    RecordingFont(AFont::I_Font* font, std::vector<Drawn>& drawn)
        : AFont::I_Font(font->getName()), font(font), drawn(drawn) {}
    int getSize() const override { return font->getSize(); }
    bool setSize(int size) override { return font->setSize(size); }
    float getRowHeight() const override { return font->getRowHeight(); }
    bool canDraw(char32_t codePoint) const override { return font->canDraw(codePoint); }
    FTPoint display(const std::string& text, const FTPoint& at, MatSys::I_Color* color,
                    MatSys::I_Texture* texture) override {
        const Util::RGBA c = color ? color->RGBA() : Util::RGBA();
        drawn.push_back(
            {text, static_cast<int>(at.Xf()), static_cast<int>(at.Yf()),
             (unsigned(c.r) << 24) | (unsigned(c.g) << 16) | (unsigned(c.b) << 8) | unsigned(c.a)});
        return font->display(text, at, color, texture);
    }

    AFont::I_Font* font;
    std::vector<Drawn>& drawn;
};

// The system's fonts, each handed out wrapped in a recording font.
class RecordingFonts : public AFont::I_FontManager {
public:
    std::string getLoadDir() const override { return fonts.getLoadDir(); }
    void setLoadDir(const std::string& dir) override { fonts.setLoadDir(dir); }
    AFont::I_Font* getFont(const std::string& name, int size) override {
        AFont::I_Font* font = fonts.getFont(name, size);
        if (!font) {
            return nullptr;
        }
        auto wrapper = std::make_unique<RecordingFont>(font, drawn);
        AFont::I_Font* handed = wrapper.get();
        wrappers[handed] = std::move(wrapper);
        return handed;
    }
    bool removeFont(AFont::I_Font* font) override {
        auto found = wrappers.find(font);
        if (found == wrappers.end()) {
            return false;
        }
        fonts.removeFont(found->second->font);
        wrappers.erase(found);
        return true;
    }

    FontFTGL::FontManager fonts{"/usr/share/fonts/truetype/dejavu"};
    std::map<AFont::I_Font*, std::unique_ptr<RecordingFont>> wrappers;
    std::vector<Drawn> drawn;
};

} // namespace GameTest
