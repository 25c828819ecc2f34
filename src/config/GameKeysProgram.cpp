// What the player's settings file keeps, the recorded games, and the keys the program sets
// itself from its command line and its start-up.
#include "config/KeyMakers.h"

#include <array>

namespace Tarvel::GameKeyAreas {

namespace {

using namespace KeyMakers;

// The player's own keys for an action, as the keys page binds them.
constexpr Key actionKeys(std::string_view name, std::string_view meaning) {
    return withExample(list(name, meaning, 0, 0, KEPT), "LEFT, a");
}

constexpr std::array KEYS = {
    // The player's settings.
    name("INPUT_METHOD", "The player's input, kept by the settings file", KEPT, "KEYBOARD"),
    count("BEST_SCORE", "The best score so far", 0, 2147483647.0, "points", KEPT),
    withExample(list("HIGH_SCORE_<nn>",
                     "A row of the high score table, from 01 (the best): score, level, date "
                     "(YYYY-MM-DD or -), name with its special characters as %XX",
                     4, 4, KEPT),
                "1200, 4, 2024-05-01, Ann"),
    actionKeys("KEY_TURN_LEFT", "The player's keys that turn the cannon left (the layout's "
                                "key names)"),
    actionKeys("KEY_TURN_RIGHT", "The player's keys that turn the cannon right"),
    actionKeys("KEY_FIRE", "The player's keys that fire"),
    actionKeys("KEY_PAUSE", "The player's keys that pause"),
    // Recorded games.
    yesNo("RECORD_REPLAYS", "Record every game in the replays folder beside the settings file"),
    count("REPLAYS_KEPT", "How many of the newest recorded games are kept (besides the best)", 0,
          10000, "games"),
    // Set by the program.
    file("SETTINGS_FILE", "The player's settings file, set by the program", INTERNAL),
    file("RECORD_FILE", "Where this run records its games (--record FILE)", INTERNAL),
    file("REPLAY_FILE", "The recorded game this run shows (--replay FILE)", INTERNAL),
    keys("STARTUP_REPORT_KEYS",
         "For checking start-up from outside: these keys are written as they read once "
         "start-up is done",
         INTERNAL),
    yesNo("STARTUP_REPORT_EXIT", "For checking start-up from outside: the program ends there",
          INTERNAL),
};

} // namespace

std::span<const CFG::Key> program() {
    return KEYS;
}

} // namespace Tarvel::GameKeyAreas
