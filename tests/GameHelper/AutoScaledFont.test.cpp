/*
 * Checks that an auto-scaled font takes its name, size list and row gap from the keys under its
 * prefix. It sets its size from the window sizes that screen events report through the game
 * manager, and it stops following those events once destroyed. A missing or non-numeric setting
 * throws a conversion error when the font is made.
 */
#include "GameHelper/AutoScaledFont.h"

#include "CFG/CFG.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Screen.h"
#include "Font/FontManager.h"
#include "Game/GameManager.h"
#include "Util/ConversionError.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using GameHelper::AutoScaledFont;

void setScreen(Game::GameManager& manager, int width, int height) {
    EVT::Event_Screen screen(EVT::ET_SCREEN, width, height);
    manager.handleEvent(&screen);
}

// Keys under the MENU prefix: percentages of the window's width and height, a gap added to the
// size for a row, and the allowed sizes separated by commas.
void configure(const std::string& sizes) {
    CFG::Info* cfg = CFG::getDefaultOverrides();
    cfg->add("MENU_FONT_NAME", "DejaVuSans.ttf");
    cfg->add("MENU_FONT_WIDTH_PER", "3");
    cfg->add("MENU_FONT_HEIGHT_PER", "4");
    cfg->add("MENU_ROW_GAP", "2.5");
    cfg->add("MENU_FONT_SIZES", sizes);
}

TEST(AutoScaledFont, ReadsItsSettingsAndFollowsTheWindow) {
    configure("12, 16, 24, 32");
    Game::GameManager manager(nullptr, nullptr);
    FontFTGL::FontManager fonts("/usr/share/fonts/truetype/dejavu");

    // Before the window has a size: the smallest allowed size.
    auto font = std::make_unique<AutoScaledFont>(&manager, &fonts, "MENU");
    EXPECT_EQ(font->getName(), "DejaVuSans.ttf");
    EXPECT_EQ(font->getSize(), 12);
    setScreen(manager, 800, 600);
    // At 800 x 600, 3% of 800 is 24 and 4% of 600 is 24, and 24 is a listed size.
    EXPECT_EQ(font->getSize(), 24);
    // The row height is the size 24 plus the 2.5 row gap.
    EXPECT_FLOAT_EQ(font->getRowHeight(), 26.5f);
    setScreen(manager, 800, 450);
    // Now 4% of 450 is 18, and the expected 16 is the largest listed size not above the smaller
    // measure.
    EXPECT_EQ(font->getSize(), 16);

    // A font made once the size is known starts at the right size.
    AutoScaledFont second(&manager, &fonts, "MENU");
    EXPECT_EQ(second.getSize(), 16);

    // Gone from the manager's watchers with the font.
    font.reset();
    setScreen(manager, 1600, 1200);
    // At 1600 x 1200 both measures give 48, above every listed size, so the largest, 32, is
    // chosen.
    EXPECT_EQ(second.getSize(), 32);
}

TEST(AutoScaledFont, WithoutSizesAnySizeGoes) {
    configure("");
    Game::GameManager manager(nullptr, nullptr);
    FontFTGL::FontManager fonts("/usr/share/fonts/truetype/dejavu");
    AutoScaledFont font(&manager, &fonts, "MENU");
    EXPECT_EQ(font.getSize(), 0);
    setScreen(manager, 500, 300);
    // With no list, 500 x 300 gives 15 and 12, and the smaller, 12, is used as it is.
    EXPECT_EQ(font.getSize(), 12);
}

TEST(AutoScaledFont, AMissingNumberIsAConversionError) {
    configure("12");
    CFG::getDefaultOverrides()->add("MENU_FONT_HEIGHT_PER", "");
    Game::GameManager manager(nullptr, nullptr);
    FontFTGL::FontManager fonts("/usr/share/fonts/truetype/dejavu");
    EXPECT_THROW(AutoScaledFont(&manager, &fonts, "MENU"), Util::ConversionError);
    configure("12, x");
    // A list entry that is not a number throws too.
    EXPECT_THROW(AutoScaledFont(&manager, &fonts, "MENU"), Util::ConversionError);
}

} // namespace
