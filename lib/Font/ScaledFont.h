#pragma once

#include "Font/I_Font.h"
#include "Util/RGBA.h"

#include <string>
#include <vector>

namespace AFont {

class I_FontManager;

// A font whose point size follows the window: the smaller of a percentage of the window
// width and one of its height, brought to one of the allowed sizes. It holds its font from
// the manager (not owned) and gives it back when the size changes or it goes away, so the
// manager must outlive it.
class ScaledFont : public I_Font {
public:
    // An empty list of sizes allows any size. Chooses and loads the font at once.
    ScaledFont(I_FontManager* manager, const std::string& name, int widthPer, int heightPer,
               double rowGap, const std::vector<int>& sizes, int screenWidth, int screenHeight);
    ~ScaledFont() override;

    int getSize() const override;
    // The size is chosen from the window only: this does nothing and returns false.
    bool setSize(int size) override;
    // The size plus the row gap.
    float getRowHeight() const override;
    // The font's answer; without a font nothing is drawn.
    bool canDraw(char32_t codePoint) const override;
    // The defaults are kept here as well, so they survive a change of font.
    void setColor(MatSys::I_Color* color) override;
    void setTexture(MatSys::I_Texture* texture, int unit) override;
    // Without a font nothing is drawn and the position is returned.
    FTPoint display(const std::string& text, const FTPoint& position,
                    MatSys::I_Color* color = nullptr,
                    MatSys::I_Texture* texture = nullptr) override;

    // A rim of the colour around every letter, percent of the point size wide (at least a
    // pixel; 0 percent: none), so that the text reads on any background. The rim is the text
    // drawn in that colour at the eight points around it, before the text itself; it needs a
    // colour object to draw with.
    virtual void setOutline(const Util::RGBA& color, int percentOfSize);
    virtual void setWidthHeightPers(int widthPer, int heightPer);
    // Kept sorted.
    virtual void setRangeSizes(const std::vector<int>& sizes);
    virtual void setScreenSize(int width, int height);
    // Chooses the size and, when it changed, swaps the font for one of that size. A font the
    // manager cannot load stops the program with the fatal report.
    virtual void createFont();

    // The allowed size for a target: the largest allowed size not above it, the smallest when
    // all are above it, the target itself when none are given.
    static int chooseSize(const std::vector<int>& sizes, int target);

private:
    I_FontManager* m_manager;
    int m_widthPer;
    int m_heightPer;
    double m_rowGap;
    std::vector<int> m_sizes;
    int m_size = 0;
    I_Font* m_font = nullptr;
    int m_screenWidth;
    int m_screenHeight;
    float m_rowHeight = 0.0f;
    Util::RGBA m_outlineColor;
    int m_outlinePercent = 0;
};

} // namespace AFont
