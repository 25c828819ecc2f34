// The rules of a game: what the rules read (the keys a replay records) and the game's choices.
// Beyond the ranges a value would overflow the score or the ammunition, make a search of the
// built-in player endless, or ask for more cows or time than any game can use.
#include "config/KeyMakers.h"

#include <array>

namespace Tarvel::GameKeyAreas {

namespace {

using namespace KeyMakers;

// Units texts shown with a key's range: world() uses WORLD unless a key passes another, as the
// angle keys pass DEGREES and the scale keys "times its model".
constexpr std::string_view WORLD = "world units";
constexpr std::string_view DEGREES = "degrees";
// Used for the rates at which explosions, looks and spins change; the fall and flight speeds spell
// out "world units per second" instead.
constexpr std::string_view PER_SECOND = "per second";
// The bounds of the herd tables.
constexpr double MAX_LEVEL_LIMIT = 1000;
// MAX_LEVEL may reach MAX_LEVEL_LIMIT, so a full set of herd tables runs from HERD_WAVES_0 to
// HERD_WAVES_1000, 1001 tables; EXTRA_COWS_MULT, in cows, is held to 0 to 1000.
constexpr double MAX_EXTRA_COWS_MULT = 1000;
// A rule number: a game style may choose it, and no game is played without it.
constexpr unsigned RULE = SELECTABLE | REQUIRED;

// A rule number anywhere from -WIDE to WIDE (-1e6 to 1e6), in world units unless units names
// others, carrying both RULE flags. A key that needs a narrower range wraps the result in
// withRange, which replaces min, max and units but keeps form and flags: COW_MIN_SPEED ends as
// 0.01 to 1e6 world units per second, still SELECTABLE and REQUIRED.
constexpr Key world(std::string_view name, std::string_view meaning,
                    std::string_view units = WORLD) {
    return number(name, meaning, -WIDE, WIDE, units, RULE);
}

// A point "x,y" or "x,y,z".
constexpr Key point(std::string_view name, std::string_view meaning) {
    // Form NUMBERS with two to three items, each held to ±WIDE in world units: "4,-2" and "4,-2,7"
    // fit the item bounds, while "4" or "1,2,3,4" fall outside them.
    return numbers(name, meaning, 2, 3, -WIDE, WIDE, WORLD, RULE);
}

// The rules area's keys; std::array deduces element type and count from the list, so adding or
// removing a key needs no size change. Names with <style>, <option> or <level> stand for one key
// per item of GAME_STYLES_LIST, LIFE_OPTIONS_LIST or per level 0 to MAX_LEVEL. Some ranges are
// fixed numbers rather than WIDE: GAME_SEED's top, 4294967295, is the largest 32-bit unsigned
// value, BADGER_ALIVE_TIME's 60 * 1000 ms is one minute, and the cannon's turn limits stay within
// -360 to 360 degrees.
constexpr std::array KEYS = {
    // The choices of a game.
    list("GAME_STYLES_LIST", "The game styles the options offer", 1),
    choice("GAME_STYLE", "The game style played: selector blocks choose rule values by it",
           "@GAME_STYLES_LIST", KEPT),
    list("LIFE_OPTIONS_LIST", "The life options the options offer", 1),
    choice("LIFE_OPTION", "How much life the farm has: selector blocks choose WORLD_LIFE by it",
           "@LIFE_OPTIONS_LIST", KEPT),
    text("GAME_STYLE_LABEL_<style>",
         "How the menu shows a game style of GAME_STYLES_LIST (none: the style's own name)",
         SELECTABLE),
    text("LIFE_OPTION_LABEL_<option>",
         "How the menu shows a life option of LIFE_OPTIONS_LIST (none: the option's own name)",
         SELECTABLE),
    whole("WORLD_LIFE", "How many grounded cows the farm can take", 1, WIDE, "cows", RULE),
    count("GAME_SEED", "The first game's seed of the random cows (0: a new one every run)", 0,
          4294967295.0, "", REQUIRED),
    millis("AUTO_PAUSE_DELAY", "A game pauses itself after this long without input (0: never)",
           REQUIRED),
    // The field.
    point("GROUND_POS", "Where the field stands"),
    point("GROUND_TARGET", "The point on the field the cows fall towards"),
    world("GROUND_COW_ADJUST_Y", "How far above the field a cow counts as grounded"),
    // Levels and ammunition.
    number("EXTRA_AMMO_MULT", "Shots of ammunition per cow of the level", 0, 1000, "shots", RULE),
    yesNo("RESUME_ADDS_AMMO",
          "Coming back from a pause tops the ammunition up again, as a level start does",
          SELECTABLE),
    count("MAX_LEVEL", "The last level with a herd table of its own; later levels wrap", 0,
          MAX_LEVEL_LIMIT, "", RULE),
    count("EXTRA_COWS_MULT", "More cows in every wave (pauses too) per level beyond MAX_LEVEL", 0,
          MAX_EXTRA_COWS_MULT, "cows", RULE),
    key("HERD_WAVES_<level>", Form::HERD_TABLE,
        "The herd of a level from 0 to MAX_LEVEL: waves of <cows>:<seconds>, at most 10000 "
        "cows a wave, 3600 seconds a wave and 100000 cows a table",
        RULE),
    // Cows.
    world("COW_LEFT_MAX", "How far left of the target a cow may fall"),
    world("COW_RIGHT_MAX", "How far right of the target a cow may fall"),
    // A cow that does not fall would never land, and its level never end.
    withRange(world("COW_MIN_SPEED", "The slowest a cow falls"), 0.01, WIDE,
              "world units per second"),
    withRange(world("COW_MAX_SPEED", "The fastest a cow falls"), 0.01, WIDE,
              "world units per second"),
    world("COW_MIN_ANGLE", "The least angle a cow falls at", DEGREES),
    world("COW_MAX_ANGLE", "The greatest angle a cow falls at", DEGREES),
    world("COW_SCALE_MIN", "The smallest a cow is drawn", "times its model"),
    world("COW_SCALE_MAX", "The biggest a cow is drawn", "times its model"),
    world("COW_RADIUS", "How near a badger or a cow must come to hit a cow"),
    world("COW_EXPLODE_INC_RATE", "How fast a cow's explosion grows", PER_SECOND),
    world("COW_EXPLODE_DEC_RATE", "How fast a cow's explosion shrinks", PER_SECOND),
    world("COW_EXPLODE_MAX_BASE", "How big a cow's explosion grows, at the least"),
    world("COW_EXPLODE_MAX_MULT", "How much bigger a cow's explosion grows per size of the cow"),
    world("COW_EXPLODE_MIN", "The size a cow's explosion starts and ends at"),
    world("COW_START_CRASH_Y", "The height below which a falling cow starts to look down"),
    world("COW_LOOK_DOWN_MIN", "The least a falling cow looks down", DEGREES),
    world("COW_LOOK_DOWN_MAX", "The most a falling cow looks down", DEGREES),
    world("COW_LOOK_DOWN_CHANGE_MAX", "How much a cow's look changes at a time", DEGREES),
    world("COW_SLEW_RATE", "How fast a cow's look follows its change", PER_SECOND),
    world("COW_MIN_DIFF", "The least change of a cow's look that is followed", DEGREES),
    // The cannon.
    frame("PLAYER_XYZ_FACE_UP", "Where the cannon stands and faces", RULE),
    number("PLAYER_MIN_ANGLE", "The cannon's leftmost turn from straight up", -360, 360, DEGREES,
           RULE),
    number("PLAYER_MAX_ANGLE", "The cannon's rightmost turn from straight up", -360, 360, DEGREES,
           RULE),
    number("PLAYER_TURN_ANGLE", "How far the cannon turns per step", 0, 360, DEGREES, RULE),
    world("PLAYER_BULLET_SPEED", "How fast a badger flies", "world units per second"),
    world("PLAYER_LOOK_UP", "How far the barrel looks up", DEGREES),
    whole("PLAYER_START_AMMO", "The ammunition at the start of a game", 0, WIDE, "shots", RULE),
    world("PLAYER_SCALE", "How big the cannon is drawn", "times its model"),
    millis("AUTO_ROTATE_DELAY",
           "The delay between turns while a turn key is held (0: every "
           "step)",
           RULE),
    // Badgers.
    count("BADGER_ALIVE_TIME", "How long a badger flies", 0, 60.0 * 1000.0, MS, RULE),
    world("BADGER_START_POS_OFFSET", "How far along the barrel a badger starts"),
    world("BADGER_SCALE", "How big a badger is drawn", "times its model"),
    world("BADGER_RADIUS", "How near a cow must come to a badger for a hit"),
    world("BADGER_EXPLODE_INC_RATE", "How fast a badger's explosion grows", PER_SECOND),
    world("BADGER_EXPLODE_DEC_RATE", "How fast a badger's explosion shrinks", PER_SECOND),
    world("BADGER_EXPLODE_MAX", "How big a badger's explosion grows"),
    world("BADGER_EXPLODE_MIN", "The size a badger's explosion starts and ends at"),
    world("BADGER_INITIAL_SPIN_CHANGE", "How fast a badger spins as it leaves the cannon", DEGREES),
    world("BADGER_FINAL_SPIN_CHANGE", "How fast a badger spins at the end of its flight", DEGREES),
    world("BADGER_SPIN_SLEW_RATE", "How fast a badger's spin changes", PER_SECOND),
    // Mouse aiming and dwell firing.
    yesNo("MOUSE_AIM_ON", "The cannon turns towards the mouse pointer", KEPT),
    millis("AIM_DELAY", "How often the cannon turns towards the pointer", RULE),
    millis("FIRE_DWELL_DELAY", "How long the pointer rests before the cannon fires", RULE),
    whole("FIRE_DWELL_RADIUS", "How far the pointer may move and still rest", 0, WIDE, "pixels",
          RULE),
    world("MOUSE_AIM_TURN_DIFF", "The least difference from the pointer the cannon turns for",
          DEGREES),
    world("MOUSE_AIM_TURN_SPEED", "How fast the cannon turns towards the pointer", "times"),
    yesNo("FIRE_ON_REST", "With mouse aiming, the cannon fires when the pointer rests", KEPT),
};

} // namespace

// Hands GameKeys the array as a span; KEYS has static storage, so the span stays valid for the
// whole run. Of these keys only GAME_STYLE, LIFE_OPTION, MOUSE_AIM_ON and FIRE_ON_REST carry KEPT,
// and only GAME_SEED and AUTO_PAUSE_DELAY are REQUIRED without being selectable.
std::span<const CFG::Key> rules() {
    // The array converts to std::span<const CFG::Key> implicitly, losing only its compile-time
    // length.
    return KEYS;
}

} // namespace Tarvel::GameKeyAreas
