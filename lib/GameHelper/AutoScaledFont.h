#pragma once

#include "Font/ScaledFont.h"
#include "GameHelper/ScreenWatcher.h"

#include <string>

namespace AFont {
class I_FontManager;
}

namespace GameHelper {

// A scaled font set up from the global configuration that follows the window size. With
// prefix X it reads X"_FONT_NAME", X"_FONT_WIDTH_PER", X"_FONT_HEIGHT_PER", X"_ROW_GAP" and
// X"_FONT_SIZES" (ascending sizes separated by ","; empty allows any size); and, when
// X"_FONT_OUTLINE_COLOR" is set (RRGGBBAA), a rim of that colour X"_FONT_OUTLINE_PER" percent of
// the point size wide around the letters.
class AutoScaledFont : public AFont::ScaledFont, public ScreenWatcher {
public:
    // A missing or malformed number throws Util::ConversionError.
    AutoScaledFont(Game::GameManager* gameManager, AFont::I_FontManager* fontManager,
                   const std::string& prefix);
    ~AutoScaledFont() override;

    // Both the font's and the watcher's.
    void setScreenSize(int width, int height) override;
};

} // namespace GameHelper
