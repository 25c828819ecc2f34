/*
 * Tests RuleKeys::checkConfiguration and RuleKeys::valueProblem. checkConfiguration returns an
 * empty string when every rule key can be played under the listed game styles and life options.
 * Otherwise it returns a message naming the key, the value, the level where there is one, and the
 * style and life option. valueProblem judges one value alone and returns just the reason. The test
 * builds a configuration that passes, breaks one key at a time and restores it. It then loads a
 * file whose values depend on the chosen style and life option.
 */
#include "rules/RuleKeys.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "support/TempDir.h"
#include "support/game/GameTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Tarvel::RuleKeys;
using ::testing::HasSubstr;

// A value the game cannot play with is found before the game starts, whichever level, style
// and life option it belongs to, and named with its key and what is wrong with it.
TEST(RuleKeys, EveryRuleKeyIsCheckedUnderEveryStyleAndLifeOption) {
    // Two styles and two life options give the check more combinations than the selected one; the
    // other keys are set so the starting configuration passes.
    GameTest::useGameKeys({{"GAME_STYLES_LIST", "Calm, Wild"},
                           {"GAME_STYLE", "Calm"},
                           {"LIFE_OPTIONS_LIST", "Easy, Hard"},
                           {"LIFE_OPTION", "Easy"},
                           {"GROUND_POS", "0,-1.8,0"},
                           {"GROUND_TARGET", "0,-1.8"},
                           {"EXTRA_AMMO_MULT", "2"},
                           {"MOUSE_AIM_ON", "NO"},
                           {"AIM_DELAY", "40"},
                           {"FIRE_DWELL_DELAY", "700"},
                           {"FIRE_DWELL_RADIUS", "10"},
                           {"MOUSE_AIM_TURN_DIFF", "0.04"},
                           {"MOUSE_AIM_TURN_SPEED", "3"}});
    // An empty string means no problem, and this baseline is what lets each case below blame its
    // failure on the one key it changes.
    ASSERT_EQ(RuleKeys::checkConfiguration(), "");
    const struct {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"HERD_WAVES_1", "abc", "HERD_WAVES_1 == abc (level 1): \"abc\" is not <cows>:<seconds>"},
        {"HERD_WAVES_0", "1:-8, 1:1", "\"1:-8\": the duration must be a whole number"},
        {"HERD_WAVES_2", "1:3601",
         "\"1:3601\": the duration must be a whole number of seconds "
         "from 0 to 3600"},
        {"HERD_WAVES_2", "1:1, -1:3", "\"-1:3\": the number of cows must be"},
        {"HERD_WAVES_2", "10001:3", "from 0 to 10000"},
        {"HERD_WAVES_2",
         "10000:1, 10000:1, 10000:1, 10000:1, 10000:1, 10000:1, 10000:1, "
         "10000:1, 10000:1, 10000:1, 1:1",
         "more than 100000 cows in one table"},
        {"HERD_WAVES_2", " , ", "HERD_WAVES_2 == , (level 2): a table has at least one wave"},
        {"EXTRA_COWS_MULT", "-1",
         "EXTRA_COWS_MULT == -1: it must be a whole number from 0 to 1000"},
        {"EXTRA_COWS_MULT", "3abc", "EXTRA_COWS_MULT == 3abc: it must be a whole number"},
        {"MAX_LEVEL", "1001", "MAX_LEVEL == 1001: it must be a whole number from 0 to 1000"},
        {"PLAYER_START_AMMO", "2147483647", "from 0 to 1000000"},
        {"EXTRA_AMMO_MULT", "3e38", "EXTRA_AMMO_MULT == 3e38: it must be a number from 0 to 1000"},
        {"PLAYER_MIN_ANGLE", "-1e30", "it must be a number from -360 to 360"},
        {"BADGER_ALIVE_TIME", "99999999999", "from 0 to 60000"},
        {"COW_RADIUS", "12x", "COW_RADIUS == 12x: it must be a number"},
        {"COW_RADIUS", "nan", "it must be a number"},
        {"GROUND_POS", "0,1e300,0", "each number must be from -1000000 to 1000000"},
        {"GROUND_POS", "0", "two or three numbers"},
        {"PLAYER_XYZ_FACE_UP", "0,0,0 0,0,-1", "three points of three numbers are needed"},
        {"WORLD_LIFE", "0", "WORLD_LIFE == 0: it must be a whole number from 1 to 1000000"},
        {"MOUSE_AIM_ON", "YES;rm", "letters, digits"},
    };
    // Each case saves the key's value, sets the bad one and puts the old one back at the end, so
    // no bad value carries over into the next case.
    for (const auto& c : cases) {
        const std::string before = CFG::get(c.key);
        GameTest::setKeys({{c.key, c.value}});
        const std::string problem = RuleKeys::checkConfiguration();
        EXPECT_THAT(problem, HasSubstr(c.message)) << c.key << " == " << c.value;
        // A value that is bad under every combination is reported with Calm and Easy, the style
        // and life option that are selected.
        EXPECT_THAT(problem, HasSubstr("(game style Calm, life option Easy)")) << problem;
        // The same value judged alone must also be rejected, so both entry points agree on every
        // case.
        EXPECT_EQ(RuleKeys::valueProblem(c.key, c.value).empty(), false) << c.key;
        GameTest::setKeys({{c.key, before}});
    }
    // The game accepts a wave of 2,000 cows, and so does everything that reads its games.
    EXPECT_EQ(RuleKeys::valueProblem("HERD_WAVES_3", "2000:5"), "");
    // valueProblem gives the bare reason, without the key, value and combination that
    // checkConfiguration adds; surrounding spaces make a number unreadable.
    EXPECT_EQ(RuleKeys::valueProblem("COW_RADIUS", " 2.5 "), "it must be a number");
    // Keys must match exactly: a leading zero in the level number gives an unknown key, not level
    // 3.
    EXPECT_EQ(RuleKeys::valueProblem("HERD_WAVES_03", "1:1"),
              "\"HERD_WAVES_03\" is not a rule key");

    // Only the style and the life option not being played have values that cannot be played;
    // the ones in use are given back.
    TestSupport::TempDir dir;
    // The checks below show what the file does: HERD_WAVES_1 becomes unplayable under Wild,
    // WORLD_LIFE becomes -5 under Hard, and other choices get valid values.
    ASSERT_TRUE(CFG::addConfig(dir.write("choices.cfg", "HERD_WAVES_1 ?? GAME_STYLE\n"
                                                        "Wild == 1:x\n"
                                                        "* == 2:2\n"
                                                        "GAME_STYLE\n"
                                                        "WORLD_LIFE ?? LIFE_OPTION\n"
                                                        "Hard == -5\n"
                                                        "* == 10\n"
                                                        "LIFE_OPTION\n")));
    // Emptying the two keys lets the file's choices supply them; under the selected Calm,
    // HERD_WAVES_1 reads 2:2.
    GameTest::setKeys({{"HERD_WAVES_1", ""}, {"WORLD_LIFE", ""}});
    EXPECT_EQ(CFG::get("HERD_WAVES_1"), "2:2");
    // Calm and Easy pass, but Hard is still listed, so the check finds the bad WORLD_LIFE under
    // Calm and Hard.
    EXPECT_THAT(RuleKeys::checkConfiguration(),
                HasSubstr("WORLD_LIFE == -5: it must be a whole number from 1 to 1000000 (game "
                          "style Calm, life option Hard)"));
    // With Hard dropped from the list, the only failure left is Wild's wave table.
    GameTest::setKeys({{"LIFE_OPTIONS_LIST", "Easy"}});
    EXPECT_THAT(RuleKeys::checkConfiguration(),
                HasSubstr("HERD_WAVES_1 == 1:x (level 1): \"1:x\": the duration"));
    // Trying other combinations leaves the selected style and life option as they were.
    EXPECT_EQ(CFG::get("GAME_STYLE"), "Calm");
    EXPECT_EQ(CFG::get("LIFE_OPTION"), "Easy");
    // Fixed playable values replace the file's choices, so the bad values are not left in force
    // once the test ends.
    GameTest::setKeys({{"HERD_WAVES_1", "4:2"}, {"WORLD_LIFE", "10"}});
}

} // namespace
