/*
 * Tests the catalogue of keys the game reads and the checks that run a store against it. It covers
 * lookup of names and patterns, suggestions for misspelt names, the message for a value that does
 * not fit its key's form and bounds, and the problems in a written file, each with its file and
 * line. KEYS is a constexpr table whose entries are compared by address, so find must return
 * pointers into it. The closing Info tests cover problems met while reading and the place each
 * entry was written.
 */
#include "CFG/KeyCatalog.h"
#include "CFG/Global.h"
#include "CFG/Info.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using CFG::Form;
using TestSupport::TempDir;

// Fields left out keep their defaults. A name holding <level> is a pattern. SELECTABLE marks the
// keys a selector block may choose, and MAX_LEVEL, which lacks it, is rejected in the file check.
constexpr std::array KEYS = {
    CFG::Key{.name = "MAX_LEVEL", .form = Form::COUNT, .min = 0, .max = 1000},
    CFG::Key{.name = "COW_MAX_SPEED",
             .form = Form::NUMBER,
             .min = 0,
             .max = 1000,
             .units = "units/s",
             .flags = CFG::SELECTABLE},
    CFG::Key{.name = "SKY_COLOR", .form = Form::COLOUR},
    CFG::Key{.name = "RECORD_REPLAYS", .form = Form::YES_NO},
    CFG::Key{.name = "GAME_STYLE", .form = Form::CHOICE, .choices = "@GAME_STYLES_LIST"},
    CFG::Key{.name = "GAME_STYLES_LIST", .form = Form::LIST},
    CFG::Key{.name = "LIFE",
             .form = Form::CHOICE,
             .choices = "Easy|Normal|Hard",
             .flags = CFG::REQUIRED},
    CFG::Key{.name = "HERD_WAVES_<level>", .form = Form::HERD_TABLE, .flags = CFG::SELECTABLE},
    CFG::Key{.name = "GROUND_POS",
             .form = Form::POINTS,
             .min = -10,
             .max = 10,
             .minItems = 1,
             .maxItems = 1},
    CFG::Key{.name = "SIZES", .form = Form::NUMBERS, .min = 1, .maxItems = 3},
};

// Returned by value, so each test gets its own catalogue over the same KEYS table.
CFG::KeyCatalog catalog() {
    CFG::KeyCatalog keys("test.cfg");
    keys.add(KEYS);
    return keys;
}

TEST(KeyCatalog, FindsNamesAndPatternsAndTheNearestOfAMisspeltOne) {
    const CFG::KeyCatalog keys = catalog();
    EXPECT_EQ(keys.find("MAX_LEVEL"), &KEYS[0]);
    // HERD_WAVES_12 matches the <level> pattern, while an empty level and "1 2" do not.
    EXPECT_EQ(keys.find("HERD_WAVES_12"), &KEYS[7]);
    EXPECT_EQ(keys.find("HERD_WAVES_"), nullptr);
    EXPECT_EQ(keys.find("HERD_WAVES_1 2"), nullptr);
    EXPECT_EQ(keys.find("MAX_LEVLE"), nullptr);
    // nearest still finds a key from swapped letters, lower case, a dropped letter, or a pattern
    // name with a letter missing. A name far from every key gives an empty text.
    EXPECT_EQ(keys.nearest("MAX_LEVLE"), "MAX_LEVEL");
    EXPECT_EQ(keys.nearest("max_level"), "MAX_LEVEL");
    EXPECT_EQ(keys.nearest("GAME_STYL"), "GAME_STYLE");
    EXPECT_EQ(keys.nearest("HERD_WAVE_3"), "HERD_WAVES_3");
    EXPECT_EQ(keys.nearest("SOMETHING_ELSE_ENTIRELY"), "");
}

TEST(KeyCatalog, NamesWhatIsWrongWithAValueAndWhatIsExpected) {
    const CFG::KeyCatalog keys = catalog();
    CFG::Info lookup;
    // GAME_STYLE's choices start with @, so they are read from this key in the lookup store:
    // Classic and Stampede.
    lookup.add("GAME_STYLES_LIST", "Classic, Stampede");
    // An empty problem means the value fits. A COUNT rejects "12x" and "-1" as not whole numbers,
    // while "1001" parses and then fails the range. A NUMBER takes "2.5e2" (250) but rejects "nan"
    // and hexadecimal. RECORD_REPLAYS takes "Off" as readily as "yes".
    const struct {
        const char* key;
        const char* value;
        const char* problem;
    } cases[] = {
        {"MAX_LEVEL", "9", ""},
        {"MAX_LEVEL", "12x",
         "\"12x\" is not a whole number (a whole number from 0 to 1000, in digits only)"},
        {"MAX_LEVEL", "-1",
         "\"-1\" is not a whole number (a whole number from 0 to 1000, in digits only)"},
        {"MAX_LEVEL", "1001",
         "1001 is out of range (a whole number from 0 to 1000, in digits only)"},
        {"COW_MAX_SPEED", "-15", "-15 is out of range (a number from 0 to 1000 units/s)"},
        {"COW_MAX_SPEED", "2.5e2", ""},
        {"COW_MAX_SPEED", "nan", "\"nan\" is not a number (a number from 0 to 1000 units/s)"},
        {"COW_MAX_SPEED", "0x10", "\"0x10\" is not a number (a number from 0 to 1000 units/s)"},
        {"SKY_COLOR", "5A2D6EFF", ""},
        {"SKY_COLOR", "5A2D6E",
         "\"5A2D6E\" is not a colour (eight hexadecimal digits, red, "
         "green, blue and opacity, like 5A2D6EFF)"},
        {"RECORD_REPLAYS", "yes", ""},
        {"RECORD_REPLAYS", "Off", ""},
        {"RECORD_REPLAYS", "sure", "\"sure\" is neither YES nor NO (YES or NO)"},
        {"GAME_STYLE", "Stampede", ""},
        {"GAME_STYLE", "Hayride",
         "\"Hayride\" is not one of the choices (one of Classic or "
         "Stampede)"},
        {"LIFE", "Leicht", "\"Leicht\" is not one of the choices (one of Easy, Normal or Hard)"},
        {"HERD_WAVES_3", "3:6, 0:2.5", ""},
        {"HERD_WAVES_3", "3:6, 0",
         "\"0\" is not a wave (waves <cows>:<seconds> separated by commas, like 3:6, 0:2)"},
        {"GROUND_POS", "0,-1.8,0", ""},
        {"GROUND_POS", "0,-1.8,0 1,1",
         "2 points (1 points x,y or x,y,z separated by spaces from -10 to 10)"},
        {"GROUND_POS", "0,-18",
         "-18 is out of range (1 points x,y or x,y,z separated by spaces "
         "from -10 to 10)"},
        {"SIZES", "1, 2, 3", ""},
        {"SIZES", "1, 2, 3, 4", "4 numbers (numbers separated by commas, at most 3 of at least 1)"},
        {"SIZES", "1,,2",
         "\"\" is not a number (numbers separated by commas, at most 3 of at "
         "least 1)"},
    };
    // Every case key is in KEYS, so find gives a key to check. For lists, the item count is
    // checked: GROUND_POS allows one point, and SIZES allows at most three numbers. An empty piece
    // such as the one in "1,,2" is an error here, unlike in InfoParser's lists.
    for (const auto& c : cases) {
        EXPECT_EQ(CFG::valueProblem(*keys.find(c.key), c.value, &lookup), c.problem)
            << c.key << " == " << c.value;
    }
}

// The file misspells a key and a selector, writes an out-of-range case, lets a block choose a key
// that is not SELECTABLE, and writes a six-digit colour. LIFE is REQUIRED but absent.
TEST(KeyCatalog, ChecksEveryEntryOfAFileAtItsLine) {
    TempDir dir;
    const std::string file = dir.write("game.cfg", "# a game of my own\n"
                                                   "MAX_LEVLE == 9\n"
                                                   "\n"
                                                   "COW_MAX_SPEED ?? GAME_STYEL\n"
                                                   "Stampede == -15\n"
                                                   "* == 20\n"
                                                   "GAME_STYEL\n"
                                                   "MAX_LEVEL ?? GAME_STYLE\n"
                                                   "* == 3\n"
                                                   "GAME_STYLE\n"
                                                   "SKY_COLOR == 5A2D6E\n");
    CFG::Info store(file);
    CFG::Problems problems;
    // The problems come in the byte order of their keys (COW_MAX_SPEED, MAX_LEVEL, MAX_LEVLE,
    // SKY_COLOR), not in line order. checkRequired then appends the missing LIFE, which has no
    // place.
    CFG::checkEntries(store, catalog(), problems);
    CFG::checkRequired(store, catalog(), problems);
    std::vector<std::string> texts;
    for (const CFG::Problem& problem : problems) {
        // An unknown key or selector is a warning. A bad value, a block on a key that is not
        // SELECTABLE, or a missing required key is an error.
        texts.push_back((problem.isError() ? "E " : "W ") + problem.text());
    }
    const std::vector<std::string> expected{
        "W " + file +
            ":4: COW_MAX_SPEED: the block selects on GAME_STYEL, which is no key the "
            "game reads (did you mean GAME_STYLE?)",
        "E " + file +
            ":5: COW_MAX_SPEED: case Stampede: -15 is out of range (a number from 0 "
            "to 1000 units/s)",
        "E " + file +
            ":8: MAX_LEVEL: a selector block may not choose it (write one value: a "
            "whole number from 0 to 1000, in digits only)",
        "W " + file + ":2: MAX_LEVLE: unknown key (did you mean MAX_LEVEL?)",
        "E " + file +
            ":11: SKY_COLOR: \"5A2D6E\" is not a colour (eight hexadecimal digits, "
            "red, green, blue and opacity, like 5A2D6EFF)",
        "E LIFE: it has no value (one of Easy, Normal or Hard)",
    };
    EXPECT_EQ(texts, expected);
}

// Reading records problems instead of stopping. A single = is no entry. The nested HERD_WAVES_0
// block uses the same selector, so the GAME_STYLE line closes only that block, and EXTRA stays
// open to the end of the file.
TEST(Info, NamesTheLinesItCannotReadAndTheBlockLeftOpen) {
    TempDir dir;
    const std::string file = dir.write("game.cfg", "PLAYER_START_AMMO = 3\n"
                                                   "# fine\n"
                                                   "\n"
                                                   "EXTRA ?? GAME_STYLE\n"
                                                   "Stampede == 4\n"
                                                   "HERD_WAVES_0 ?? GAME_STYLE\n"
                                                   "* == 2:6\n"
                                                   "GAME_STYLE\n"
                                                   "MAX_LEVEL == 4\n");
    // A file with .MOD after the name is read as well, and its problems follow, each with its own
    // file name and line.
    dir.write("game.cfg.MOD", "LATE == \"never\nclosed\n");
    CFG::Info store(dir.path() + "/game.cfg", nullptr);
    std::vector<std::string> texts;
    for (const CFG::Problem& problem : store.problems()) {
        texts.push_back(problem.text());
    }
    const std::vector<std::string> expected{
        file + ":1: \"PLAYER_START_AMMO = 3\" is no entry, comment or block line (an entry is "
               "KEY == value, a comment starts with #)",
        file + ":4: EXTRA: the block opened here is never closed (a line GAME_STYLE ends it)",
        file + ".MOD:1: LATE: the quoted value that starts here is never closed (it ends at a "
               "line that ends with \")",
    };
    EXPECT_EQ(texts, expected);
    // The key after the block's end went into the block; its place says so.
    EXPECT_EQ(store.placeOf("EXTRA").text(), file + ":4");
}

// placeOf gives the line of the value that get would return. A moves to the .MOD file. B follows
// the chosen case: first x on the fourth line, then the * default on the fifth once SEL is y. A
// value set by add has no place, and a parent's value carries the place it was given.
TEST(Info, KnowsWhereEachEntryWasWritten) {
    TempDir dir;
    const std::string file = dir.write("game.cfg", "A == 1\n"
                                                   "\n"
                                                   "B ?? SEL\n"
                                                   "x == 2\n"
                                                   "* == 3\n"
                                                   "SEL\n"
                                                   "SEL == x\n");
    dir.write("game.cfg.MOD", "\n\nA == 4\n");
    CFG::Info overrides;
    CFG::Info store(&overrides);
    store.addConfig(file);
    EXPECT_EQ(store.placeOf("A").text(), file + ".MOD:3");
    EXPECT_EQ(store.placeOf("B").text(), file + ":4");
    store.add("SEL", "y");
    EXPECT_EQ(store.placeOf("B").text(), file + ":5");
    EXPECT_FALSE(store.placeOf("SEL").known());
    overrides.add("B", "5", CFG::commandLinePlace());
    EXPECT_EQ(store.placeOf("B").text(), "the command line");
    EXPECT_FALSE(store.placeOf("NONE").known());
}

} // namespace
