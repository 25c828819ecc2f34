#pragma once

// Short ways of declaring the game's keys, for the tables of GameKeys; each returns one
// CFG::Key of a kind the game reads often.
#include "CFG/KeyCatalog.h"

#include <span>
#include <string_view>

namespace Tarvel::KeyMakers {

using CFG::Form;
using CFG::INTERNAL;
using CFG::KEPT;
using CFG::Key;
using CFG::REQUIRED;
using CFG::SELECTABLE;

// Far beyond any world the game is drawn in, and small enough that no product overflows.
inline constexpr double WIDE = 1e6;
// An hour, in milliseconds: the longest delay any key may ask for.
inline constexpr double MAX_MS = 3600.0 * 1000.0;

inline constexpr std::string_view PERCENT = "percent of the screen";
inline constexpr std::string_view MS = "ms";

// A key of the form with its meaning; the other fields are set by the makers below. (Fields
// are set one by one: designated initializers that leave some out are warned about.)
constexpr Key key(std::string_view name, Form form, std::string_view meaning, unsigned flags = 0) {
    Key made{};
    made.name = name;
    made.form = form;
    made.meaning = meaning;
    made.flags = flags;
    return made;
}

constexpr Key withExample(Key made, std::string_view example) {
    made.example = example;
    return made;
}

constexpr Key withRange(Key made, double min, double max, std::string_view units) {
    made.min = min;
    made.max = max;
    made.units = units;
    return made;
}

constexpr Key withItems(Key made, int minItems, int maxItems) {
    made.minItems = minItems;
    made.maxItems = maxItems;
    return made;
}

constexpr Key text(std::string_view name, std::string_view meaning, unsigned flags = 0,
                   std::string_view example = {}) {
    return withExample(key(name, Form::TEXT, meaning, flags), example);
}

constexpr Key name(std::string_view name, std::string_view meaning, unsigned flags = 0,
                   std::string_view example = {}) {
    return withExample(key(name, Form::NAME, meaning, flags), example);
}

constexpr Key yesNo(std::string_view name, std::string_view meaning, unsigned flags = 0) {
    return withExample(key(name, Form::YES_NO, meaning, flags), "NO");
}

constexpr Key colour(std::string_view name, std::string_view meaning, unsigned flags = 0) {
    return withExample(key(name, Form::COLOUR, meaning, flags), "FFFFFFFF");
}

constexpr Key whole(std::string_view name, std::string_view meaning, double min, double max,
                    std::string_view units = {}, unsigned flags = 0) {
    return withRange(key(name, Form::WHOLE, meaning, flags), min, max, units);
}

constexpr Key count(std::string_view name, std::string_view meaning, double min, double max,
                    std::string_view units = {}, unsigned flags = 0) {
    return withRange(key(name, Form::COUNT, meaning, flags), min, max, units);
}

constexpr Key number(std::string_view name, std::string_view meaning, double min, double max,
                     std::string_view units = {}, unsigned flags = 0) {
    return withRange(key(name, Form::NUMBER, meaning, flags), min, max, units);
}

// A place or a size on the screen, in whole percent of it.
constexpr Key percent(std::string_view name, std::string_view meaning, unsigned flags = 0) {
    return count(name, meaning, 0, 100, PERCENT, flags);
}

// A delay or a duration in milliseconds, up to an hour.
constexpr Key millis(std::string_view name, std::string_view meaning, unsigned flags = 0) {
    return count(name, meaning, 0, MAX_MS, MS, flags);
}

constexpr Key numbers(std::string_view name, std::string_view meaning, int minItems, int maxItems,
                      double min, double max, std::string_view units = {}, unsigned flags = 0) {
    return withItems(withRange(key(name, Form::NUMBERS, meaning, flags), min, max, units), minItems,
                     maxItems);
}

// A box on the screen: "left, bottom, width, height" in percent of the screen.
constexpr Key box(std::string_view name, std::string_view meaning, unsigned flags = 0) {
    return withExample(numbers(name, meaning, 4, 4, 0, 100, PERCENT, flags), "0, 0, 100, 100");
}

// Where a camera or an object stands: its position, the way it faces and its up, three
// points of three numbers.
constexpr Key frame(std::string_view name, std::string_view meaning, unsigned flags = 0) {
    return withExample(
        withItems(withRange(key(name, Form::POINTS, meaning, flags), -WIDE, WIDE, {}), 3, 3),
        "0,0,0 0,0,-1 0,1,0");
}

constexpr Key file(std::string_view name, std::string_view meaning, unsigned flags = 0,
                   std::string_view example = {}) {
    return withExample(key(name, Form::FILE, meaning, flags), example);
}

constexpr Key files(std::string_view name, std::string_view meaning, unsigned flags = 0) {
    return key(name, Form::FILES, meaning, flags);
}

constexpr Key list(std::string_view name, std::string_view meaning, int minItems = 0,
                   int maxItems = 0, unsigned flags = 0) {
    return withItems(key(name, Form::LIST, meaning, flags), minItems, maxItems);
}

constexpr Key keys(std::string_view name, std::string_view meaning, unsigned flags = 0) {
    return key(name, Form::KEYS, meaning, flags);
}

constexpr Key choice(std::string_view name, std::string_view meaning, std::string_view choices,
                     unsigned flags = 0) {
    Key made = key(name, Form::CHOICE, meaning, flags);
    made.choices = choices;
    return made;
}

} // namespace Tarvel::KeyMakers

namespace Tarvel::GameKeyAreas {

// The keys of each area of the game, in the order the reference lists them.
std::span<const CFG::Key> window();
std::span<const CFG::Key> menus();
std::span<const CFG::Key> screens();
std::span<const CFG::Key> gameView();
std::span<const CFG::Key> rules();
std::span<const CFG::Key> program();

} // namespace Tarvel::GameKeyAreas
