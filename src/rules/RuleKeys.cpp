/*
 * Checks rule configuration values before a game is played with them. A table of keys is built
 * once from ORDER, taking each key's form and range from the game's key declarations. keyProblem
 * checks one value against its form and range, and herdTableProblem checks one wave table.
 * checkConfiguration sets each game style and life option pair in turn in the default overrides
 * store, runs problemNow (which calls problemAsRead) under that pair, and then puts both keys
 * back. Each check returns the first problem it finds as text; an empty string means the value can
 * be played.
 */
#include "rules/RuleKeys.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "CFG/KeyCatalog.h"
#include "Util/StringUtils.h"
#include "config/GameKeys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Tarvel {

namespace {

using Form = RuleKeys::Form;
using Key = RuleKeys::Key;

// Every rule key besides the herd tables, in the order a replay records them: a replay lists
// them in this order, so a key is only ever added at the end. Their forms and bounds are
// declared with every other key of the game (config/GameKeys).
constexpr std::array<std::string_view, 57> ORDER = {
    "GAME_STYLE",
    "LIFE_OPTION",
    "WORLD_LIFE",
    "GROUND_POS",
    "GROUND_TARGET",
    "GROUND_COW_ADJUST_Y",
    "EXTRA_AMMO_MULT",
    "MAX_LEVEL",
    "EXTRA_COWS_MULT",
    "COW_LEFT_MAX",
    "COW_RIGHT_MAX",
    "COW_MIN_SPEED",
    "COW_MAX_SPEED",
    "COW_MIN_ANGLE",
    "COW_MAX_ANGLE",
    "COW_SCALE_MIN",
    "COW_SCALE_MAX",
    "COW_RADIUS",
    "COW_EXPLODE_INC_RATE",
    "COW_EXPLODE_DEC_RATE",
    "COW_EXPLODE_MAX_BASE",
    "COW_EXPLODE_MAX_MULT",
    "COW_EXPLODE_MIN",
    "COW_START_CRASH_Y",
    "COW_LOOK_DOWN_MIN",
    "COW_LOOK_DOWN_MAX",
    "COW_LOOK_DOWN_CHANGE_MAX",
    "COW_SLEW_RATE",
    "COW_MIN_DIFF",
    "PLAYER_XYZ_FACE_UP",
    "PLAYER_MIN_ANGLE",
    "PLAYER_MAX_ANGLE",
    "PLAYER_TURN_ANGLE",
    "PLAYER_BULLET_SPEED",
    "PLAYER_LOOK_UP",
    "PLAYER_START_AMMO",
    "PLAYER_SCALE",
    "AUTO_ROTATE_DELAY",
    "BADGER_ALIVE_TIME",
    "BADGER_START_POS_OFFSET",
    "BADGER_SCALE",
    "BADGER_RADIUS",
    "BADGER_EXPLODE_INC_RATE",
    "BADGER_EXPLODE_DEC_RATE",
    "BADGER_EXPLODE_MAX",
    "BADGER_EXPLODE_MIN",
    "BADGER_INITIAL_SPIN_CHANGE",
    "BADGER_FINAL_SPIN_CHANGE",
    "BADGER_SPIN_SLEW_RATE",
    "MOUSE_AIM_ON",
    "AIM_DELAY",
    "FIRE_DWELL_DELAY",
    "FIRE_DWELL_RADIUS",
    "MOUSE_AIM_TURN_DIFF",
    "MOUSE_AIM_TURN_SPEED",
    "RESUME_ADDS_AMMO",
    "FIRE_ON_REST",
};

// What the rules take a declared form for: the lists of numbers are the rules' points and
// frames, every other form that is no number is checked as a name.
Form rulesForm(const CFG::Key& key) {
    // The number lists become POINT and the lists of points become FRAME; any form not listed here
    // is checked as TEXT.
    switch (key.form) {
    case CFG::Form::NUMBER:
        return Form::NUMBER;
    case CFG::Form::WHOLE:
        return Form::WHOLE;
    case CFG::Form::COUNT:
        return Form::COUNT;
    case CFG::Form::NUMBERS:
        return Form::POINT;
    case CFG::Form::POINTS:
        return Form::FRAME;
    default:
        return Form::TEXT;
    }
}

const std::vector<Key>& ruleKeys() {
    // Built on the first call and never changed after that, so the pointers that find returns stay
    // valid for the whole run.
    static const std::vector<Key> l_keys = [] {
        std::vector<Key> keys;
        for (const std::string_view name : ORDER) {
            // Every name is declared (a test holds them to the declarations).
            const CFG::Key* declared = gameKeys().find(name);
            // An undeclared name falls back to TEXT with a 0 to 0 range; keyProblem ignores the
            // range for TEXT.
            keys.push_back(declared ? Key{declared->name.data(), rulesForm(*declared),
                                          declared->min, declared->max}
                                    : Key{name.data(), Form::TEXT, 0, 0});
        }
        return keys;
    }();
    return l_keys;
}

constexpr std::size_t MAX_TEXT = 64;

// Keeps values quoted in problem messages short: a 50-character token is shown as its first 40
// characters plus "...".
std::string shortened(const std::string& text) {
    constexpr std::size_t MOST = 40;
    return text.size() > MOST ? text.substr(0, MOST) + "..." : text;
}

// A whole token in decimal digits (with a minus sign when signed), or nothing.
bool wholeNumber(std::string_view token, bool allowSign, long long& out) {
    // A '+' is always refused and a '-' only for unsigned forms. from_chars fails on a value past
    // long long, and the ptr == end test refuses trailing text such as "12a".
    if (token.empty() || (!allowSign && token.front() == '-') || token.front() == '+') {
        return false;
    }
    const char* end = token.data() + token.size();
    const auto [ptr, error] = std::from_chars(token.data(), end, out);
    return error == std::errc() && ptr == end;
}

// A whole token as a finite decimal number, as the configuration reads it: no hexadecimal,
// no infinity, nothing after the number.
bool decimalNumber(const std::string& token, double& out) {
    // The character filter keeps strtod from reading hexadecimal, "inf", "nan" or leading spaces.
    if (token.empty() || token.size() > 64 ||
        token.find_first_not_of("0123456789+-.eE") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    out = std::strtod(token.c_str(), &end);
    // The end test refuses a partial read such as "1.2.3", where strtod stops after "1.2".
    // isfinite refuses an overflow such as "1e999".
    return end == token.c_str() + token.size() && std::isfinite(out);
}

std::string range(double min, double max) {
    // to_string writes six decimals, and the trailing zeros and a bare point are then dropped: 0.5
    // becomes "0.500000" and then "0.5"; 10 becomes "10.000000", then "10.", then "10".
    auto text = [](double value) {
        std::string written = std::to_string(value);
        written.erase(written.find_last_not_of('0') + 1);
        if (written.ends_with('.')) {
            written.pop_back();
        }
        return written;
    };
    return "from " + text(min) + " to " + text(max);
}

// The numbers of a point or a frame, each checked against the key's range.
std::string numbersProblem(const Key& key, const std::string& value, const char* separators,
                           std::size_t countMin, std::size_t countMax) {
    std::vector<std::string> tokens;
    Util::splitString(value, separators, tokens, true, true);
    // A FRAME reaches this with a single point, so its message speaks of three points rather than
    // of numbers.
    if (tokens.size() < countMin || tokens.size() > countMax) {
        return key.form == Form::FRAME ? "three points of three numbers are needed"
                                       : "two or three numbers separated by commas are needed";
    }
    for (const std::string& token : tokens) {
        double number = 0.0;
        if (!decimalNumber(token, number)) {
            return "\"" + shortened(token) + "\" is not a number";
        }
        // Every number of a point or frame shares the key's single range.
        if (number < key.min || number > key.max) {
            return "each number must be " + range(key.min, key.max);
        }
    }
    return {};
}

std::string keyProblem(const Key& key, const std::string& value) {
    switch (key.form) {
    case Form::NUMBER: {
        double number = 0.0;
        if (!decimalNumber(value, number)) {
            return "it must be a number";
        }
        return number < key.min || number > key.max
                   ? "it must be a number " + range(key.min, key.max)
                   : std::string();
    }
    case Form::WHOLE:
    case Form::COUNT: {
        long long number = 0;
        // COUNT refuses a minus sign and WHOLE accepts one. The range is compared as double, and a
        // token that overflows long long has already failed in wholeNumber.
        if (!wholeNumber(value, key.form == Form::WHOLE, number) ||
            static_cast<double>(number) < key.min || static_cast<double>(number) > key.max) {
            return "it must be a whole number " + range(key.min, key.max);
        }
        return {};
    }
    case Form::POINT:
        return numbersProblem(key, value, ",", 2, 3);
    case Form::FRAME: {
        std::vector<std::string> points;
        // Points are split on spaces and the numbers inside each point on commas, as in "0,0,1
        // 1,0,0 0,1,0".
        Util::splitString(value, " ", points, false, true);
        if (points.size() != 3) {
            return "three points of three numbers are needed";
        }
        for (const std::string& point : points) {
            if (std::string problem = numbersProblem(key, point, ",", 3, 3); !problem.empty()) {
                return problem;
            }
        }
        return {};
    }
    case Form::TEXT:
        // At most 64 characters from the allowed set; an empty value passes because all_of is true
        // on an empty range. Each char is cast to unsigned char so that isalnum never gets a
        // negative value.
        if (value.size() > MAX_TEXT || !std::all_of(value.begin(), value.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '_' ||
                       c == '-' || c == '.';
            })) {
            return "letters, digits, spaces, '_', '-' and '.' only, at most " +
                   std::to_string(MAX_TEXT);
        }
        return {};
    }
    // Reached only for a Form value outside the enumerators, which counts as no problem.
    return {};
}

// The rule keys as they read now; herd tables up to the last level.
std::string problemAsRead(const CFG::InfoParser& cfg) {
    // Stops at the first failing key in ORDER, so a message names one key only.
    for (const Key& key : ruleKeys()) {
        const std::string value = cfg.get(key.name);
        if (const std::string problem = keyProblem(key, value); !problem.empty()) {
            return std::string(key.name) + " == " + shortened(value) + ": " + problem;
        }
    }
    // MAX_LEVEL has passed its own key check above. strtol reads its leading digits, so an
    // unreadable value gives 0 and only the level 0 table is checked, while a negative one skips
    // every table.
    const int maxLevel = static_cast<int>(std::strtol(cfg.get("MAX_LEVEL").c_str(), nullptr, 10));
    for (int level = 0; level <= maxLevel; ++level) {
        // The tables checked run from HERD_WAVES_0 to HERD_WAVES_<MAX_LEVEL> inclusive; a
        // MAX_LEVEL of 3 checks four tables.
        const std::string name = RuleKeys::HERD_PREFIX + std::to_string(level);
        const std::string value = cfg.get(name);
        if (const std::string problem = RuleKeys::herdTableProblem(value); !problem.empty()) {
            return name + " == " + shortened(value) + " (level " + std::to_string(level) +
                   "): " + problem;
        }
    }
    return {};
}

// The choices of listKey, and the one in use when the list lacks it.
std::vector<std::string> choices(const std::string& listKey, const std::string& key) {
    std::vector<std::string> out;
    CFG::parser().getStrings(listKey, out);
    const std::string current = CFG::get(key);
    // The value in use is added when the list lacks it, so it is checked even if it is never
    // offered.
    if (std::find(out.begin(), out.end(), current) == out.end()) {
        out.push_back(current);
    }
    return out;
}

} // namespace

std::span<const Key> RuleKeys::keys() {
    return ruleKeys();
}

const Key* RuleKeys::find(std::string_view name) {
    const std::vector<Key>& keys = ruleKeys();
    const auto found =
        std::find_if(keys.begin(), keys.end(), [name](const Key& key) { return name == key.name; });
    // A linear search for the exact name; the pointer points into the static table.
    return found == keys.end() ? nullptr : &*found;
}

int RuleKeys::herdLevel(std::string_view name) {
    const std::string_view prefix = HERD_PREFIX;
    long long level = -1;
    // The name must carry the prefix and then only digits, stay at or under MAX_LEVEL_LIMIT, and
    // read back unchanged. "HERD_WAVES_03" parses to 3, but "3" differs from "03", so it gives -1.
    if (!name.starts_with(prefix) || !wholeNumber(name.substr(prefix.size()), false, level) ||
        level > MAX_LEVEL_LIMIT || name.substr(prefix.size()) != std::to_string(level)) {
        return -1;
    }
    return static_cast<int>(level);
}

std::string RuleKeys::herdTableProblem(const std::string& value) {
    std::vector<std::string> items;
    Util::splitString(value, ",", items, false, true);
    // A table with no waves is refused.
    if (items.empty()) {
        return "a table has at least one wave";
    }
    long long total = 0;
    for (const std::string& item : items) {
        std::vector<std::string> parts;
        Util::splitString(item, ":", parts, false, true);
        long long cows = 0;
        long long seconds = 0;
        if (parts.size() != 2) {
            return "\"" + shortened(item) + "\" is not <cows>:<seconds>";
        }
        // A wave needs exactly one cows part and one seconds part, each unsigned. Zero cows or
        // zero seconds are allowed, up to 10000 cows and 3600 seconds.
        if (!wholeNumber(parts[0], false, cows) || cows > MAX_COWS_PER_WAVE) {
            return "\"" + shortened(item) +
                   "\": the number of cows must be a whole number from 0 to " +
                   std::to_string(MAX_COWS_PER_WAVE);
        }
        if (!wholeNumber(parts[1], false, seconds) || seconds > MAX_WAVE_SECONDS) {
            return "\"" + shortened(item) +
                   "\": the duration must be a whole number of seconds from 0 to " +
                   std::to_string(MAX_WAVE_SECONDS);
        }
        // The running total is checked after each wave and stops the check once it passes 100000.
        // Each wave adds at most 10000, so the sum never overflows.
        total += cows;
        if (total > MAX_COWS_PER_TABLE) {
            return "more than " + std::to_string(MAX_COWS_PER_TABLE) + " cows in one table";
        }
    }
    return {};
}

std::string RuleKeys::valueProblem(const std::string& name, const std::string& value) {
    // Ordinary rule keys are looked up first. Herd names are not in ORDER, so the two never clash.
    if (const Key* key = find(name)) {
        return keyProblem(*key, value);
    }
    // Any level up to MAX_LEVEL_LIMIT is accepted here, whatever the configured MAX_LEVEL is.
    if (herdLevel(name) >= 0) {
        return herdTableProblem(value);
    }
    return "\"" + shortened(name) + "\" is not a rule key";
}

std::string RuleKeys::problemNow() {
    return problemAsRead(CFG::parser());
}

std::string RuleKeys::checkConfiguration() {
    // Each choice is read as it would be played: set in the overriding store for the check,
    // then given back its own value there (none reads as no entry).
    CFG::Info* overrides = CFG::getDefaultOverrides();
    // Saved before the loops, which break rather than return, so both keys are always restored
    // below.
    const std::string ownStyle = overrides->get("GAME_STYLE");
    const std::string ownLife = overrides->get("LIFE_OPTION");
    std::string problem;
    for (const std::string& style : choices("GAME_STYLES_LIST", "GAME_STYLE")) {
        for (const std::string& life : choices("LIFE_OPTIONS_LIST", "LIFE_OPTION")) {
            overrides->add("GAME_STYLE", style);
            overrides->add("LIFE_OPTION", life);
            // problemNow reads the configuration with this style and life pair in the overrides.
            problem = problemNow();
            if (!problem.empty()) {
                problem +=
                    " (game style " + shortened(style) + ", life option " + shortened(life) + ")";
                // The first failing pair ends both loops, and the problem is given the style and
                // life option it was found under.
                break;
            }
        }
        if (!problem.empty()) {
            break;
        }
    }
    // Restoring the saved values gives the configuration the reading it had before the check.
    overrides->add("GAME_STYLE", ownStyle);
    overrides->add("LIFE_OPTION", ownLife);
    return problem;
}

} // namespace Tarvel
