/*
 * Builds a scaled font from configuration keys formed from a prefix: the constructor reads name,
 * proportions and row gap, then the allowed sizes and an optional outline, and calls watchScreen()
 * only after all of these are set. The setScreenSize override passes resizes to the font's own
 * handling.
 */
#include "GameHelper/AutoScaledFont.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"

#include <vector>

namespace GameHelper {

namespace {

// Collects the numbers listed under key into a fresh vector for setRangeSizes.
std::vector<int> sizesFromCfg(const std::string& key) {
    std::vector<int> sizes;
    CFG::parser().getNumbers(key, sizes);
    return sizes;
}

} // namespace

AutoScaledFont::AutoScaledFont(Game::GameManager* gameManager, AFont::I_FontManager* fontManager,
                               const std::string& prefix)
    : AFont::ScaledFont(fontManager, CFG::get(prefix + "_FONT_NAME"),
                        CFG::parser().getNumber<int>(prefix + "_FONT_WIDTH_PER"),
                        CFG::parser().getNumber<int>(prefix + "_FONT_HEIGHT_PER"),
                        CFG::parser().getNumber<double>(prefix + "_ROW_GAP"), {}, 0, 0),
      ScreenWatcher(gameManager) {
    setRangeSizes(sizesFromCfg(prefix + "_FONT_SIZES"));
    // An optional rim around the letters.
    if (const std::string color = CFG::get(prefix + "_FONT_OUTLINE_COLOR"); !color.empty()) {
        // The colour is read as a base-16 number and unpacked into RGBA; the width key is read
        // only when a colour is set, so it may be left out otherwise.
        setOutline(Util::RGBA::fromPacked(
                       CFG::parser().getNumber<unsigned int>(prefix + "_FONT_OUTLINE_COLOR", 16)),
                   CFG::parser().getNumber<int>(prefix + "_FONT_OUTLINE_PER"));
    }
    watchScreen();
}

AutoScaledFont::~AutoScaledFont() = default;

void AutoScaledFont::setScreenSize(int width, int height) {
    AFont::ScaledFont::setScreenSize(width, height);
}

} // namespace GameHelper
