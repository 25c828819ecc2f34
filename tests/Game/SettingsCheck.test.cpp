#include "Game/SettingsCheck.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// The line of a key's top-level definition, as the configuration reader sees the file: the last
// one counts, and a case of a block or a line inside a quoted value is none.
TEST(SettingsCheck, LineOfFindsTheTopLevelDefinition) {
    TestSupport::TempDir dir;
    const std::string file = dir.write("settings.cfg", "# GAME_STYLE == in a comment\n"
                                                       "GAME_STYLE == first\n"
                                                       "LIFE ?? LIFE_OPTION\n"
                                                       "  GAME_STYLE == a case\n"
                                                       "LIFE_OPTION\n"
                                                       "TEXT == \"open\n"
                                                       "GAME_STYLE == inside the quote\"\n"
                                                       "\n"
                                                       "  GAME_STYLE  ==  last\n"
                                                       "END_OF_CFG_RESOURCES\n"
                                                       "GAME_STYLE == not read\n");
    const struct {
        const char* key;
        int line;
    } cases[] = {{"GAME_STYLE", 9}, {"LIFE", 3}, {"TEXT", 6}, {"LIFE_OPTION", 0}, {"NONE", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Game::SettingsCheck::lineOf(file, c.key), c.line) << c.key;
    }
    EXPECT_EQ(Game::SettingsCheck::lineOf(dir.file("missing.cfg"), "GAME_STYLE"), 0);
}

// A refused value is named with its place and the game's value, which the run reads from then
// on; the game's default stands in where its configuration gives none.
TEST(SettingsCheck, ARefusedValueIsNamedAndTheGamesIsRead) {
    TestSupport::TempDir dir;
    CFG::setConfig(dir.write("game.cfg", "SCREEN_HEIGHT == 600\n"));
    const std::string file = dir.write("settings.cfg", "# mine\nSCREEN_HEIGHT == 20\n"
                                                       "MAX_FRAME_RATE == fast\n");
    CFG::Info* overrides = CFG::getDefaultOverrides();
    ASSERT_TRUE(overrides->addConfig(file));
    ASSERT_TRUE(Game::SettingsCheck::fromSettingsFile("SCREEN_HEIGHT"));

    testing::internal::CaptureStderr();
    Game::SettingsCheck::refuse(file, "SCREEN_HEIGHT",
                                "20 is no window height (64 to 16384 pixels)");
    Game::SettingsCheck::refuse(file, "MAX_FRAME_RATE", "fast is no frame rate", "60");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING: " + file +
                  ":2: SCREEN_HEIGHT: 20 is no window height (64 to 16384 pixels); using the "
                  "game's 600\n"
                  "WARNING: " +
                  file + ":3: MAX_FRAME_RATE: fast is no frame rate; using the game's 60\n");
    EXPECT_EQ(CFG::get("SCREEN_HEIGHT"), "600");
    EXPECT_EQ(CFG::get("MAX_FRAME_RATE"), "");
    EXPECT_FALSE(Game::SettingsCheck::fromSettingsFile("SCREEN_HEIGHT"));
    std::string saved = "x";
    EXPECT_TRUE(Game::SettingsCheck::replacement("SCREEN_HEIGHT", saved));
    EXPECT_EQ(saved, "");
}

} // namespace
