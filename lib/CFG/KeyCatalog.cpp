/*
 * Checks configuration entries against declared keys and says in words what each key takes. A
 * KeyCatalog holds pointers to Key declarations in the order added. find resolves a written name
 * to its declaration, exact names before patterns, and nearest offers a close declared name by
 * edit distance. valueProblem runs a value through formProblem, whose per-form readers share the
 * number helpers, then through the key's own check, and builds messages with expected().
 * checkEntries walks a store's written entries with these, and checkRequired reports REQUIRED keys
 * with no value; both append to the caller's Problems.
 */
#include "CFG/KeyCatalog.h"

#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "Util/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace CFG {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Used for NAME values and KEYS pieces; the cast to unsigned char keeps std::isalnum defined for
// bytes above 127.
bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
}

// Decimal digits, an optional point and fraction, an optional exponent: no hexadecimal, no
// "nan" or "inf", nothing after the number.
bool readDecimal(std::string_view text, double& value) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    // digits counts integer and fraction digits together, so "5." and ".5" pass while ".", "-" or
    // "" fail at the check below.
    std::size_t digits = 0;
    while (at < text.size() && isDigit(text[at])) {
        ++at;
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    // An exponent needs at least one digit after its optional sign: "3e2" reads 300, while "3e"
    // and "3e+" fail.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
            ++at;
        }
        std::size_t exponent = 0;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
            ++exponent;
        }
        if (exponent == 0) {
            return false;
        }
    }
    // Anything left over, such as a space or a unit, rejects the whole text.
    if (at != text.size()) {
        return false;
    }
    // strtod runs only once the grammar has matched all of the text, so it never sees hexadecimal
    // or "nan"; isfinite rejects values that overflow, like "1e999", which strtod reads as
    // infinity.
    value = std::strtod(std::string(text).c_str(), nullptr);
    return std::isfinite(value);
}

// Digits only, with one leading '-' when sign is set (WHOLE) and none for COUNT; only '-' is
// stripped, so "-7" passes only with sign and "+7" never passes. readDecimal then gives the value.
bool readWhole(std::string_view text, bool sign, double& value) {
    std::string_view digits = text;
    if (sign && !digits.empty() && digits.front() == '-') {
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) {
        return false;
    }
    return readDecimal(text, value);
}

// Whole numbers in full ("1000000"), others as briefly as they are exact.
std::string number(double value) {
    // The 1e15 bound keeps the cast to long long in range; other values print with up to 15
    // significant digits, so 0.25 gives "0.25" and 1e20 gives "1e+20".
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    std::ostringstream out;
    out.precision(15);
    out << value;
    return out.str();
}

std::string rangeText(const Key& key) {
    // A bound counts only when finite, since an unset min or max stays at ±NO_BOUND: min 0, max
    // 1000 and units "ms" give " from 0 to 1000 ms"; units alone give " ms".
    const bool low = key.min > -NO_BOUND;
    const bool high = key.max < NO_BOUND;
    std::string text;
    if (low && high) {
        text = " from " + number(key.min) + " to " + number(key.max);
    } else if (low) {
        text = " of at least " + number(key.min);
    } else if (high) {
        text = " of at most " + number(key.max);
    }
    if (!key.units.empty()) {
        text += " " + std::string(key.units);
    }
    return text;
}

std::string itemsText(const Key& key, const std::string& what) {
    // Equal nonzero bounds give an exact count ("3 numbers"); otherwise each nonzero bound is
    // added, so minItems 2 alone gives "numbers, at least 2".
    if (key.minItems > 0 && key.minItems == key.maxItems) {
        return std::to_string(key.minItems) + " " + what;
    }
    std::string text = what;
    if (key.minItems > 0) {
        text += ", at least " + std::to_string(key.minItems);
    }
    if (key.maxItems > 0) {
        text += ", at most " + std::to_string(key.maxItems);
    }
    return text;
}

// A "@KEY" list is read from that key's value in lookup, split at commas; with no lookup the list
// is empty, which formProblem takes as accepting any value. Other choices split at '|'.
std::vector<std::string> choicesOf(const Key& key, const Info* lookup) {
    std::vector<std::string> names;
    if (key.choices.starts_with('@')) {
        if (lookup) {
            Util::splitString(lookup->get(std::string(key.choices.substr(1))), ",", names, false,
                              true);
        }
    } else {
        Util::splitString(std::string(key.choices), "|", names, false, true);
    }
    return names;
}

// Three names read "A, B or C", two "A or B", one just "A", none the empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    }
    return text;
}

std::string withExpected(const std::string& what, const Key& key) {
    return what + " (" + expected(key) + ")";
}

// Problems of one number of a value; empty when it is good.
std::string numberProblem(const Key& key, std::string_view piece, Form form) {
    // The form picks the reader: WHOLE allows a minus, COUNT digits only, anything else a decimal.
    // Unset bounds are infinite, so a key without min or max takes any finite value.
    double value = 0;
    const bool read = form == Form::WHOLE   ? readWhole(piece, true, value)
                      : form == Form::COUNT ? readWhole(piece, false, value)
                                            : readDecimal(piece, value);
    if (!read) {
        return "\"" + std::string(piece) + "\" is not " +
               (form == Form::NUMBER ? "a number" : "a whole number");
    }
    if (value < key.min || value > key.max) {
        return std::string(piece) + " is out of range";
    }
    return {};
}

// Zero bounds set no limit. With minItems 2, one item gives "1 numbers", to which valueProblem
// appends the expected text naming the bound.
std::string itemCountProblem(const Key& key, std::size_t count, const std::string& what) {
    if ((key.minItems > 0 && count < static_cast<std::size_t>(key.minItems)) ||
        (key.maxItems > 0 && count > static_cast<std::size_t>(key.maxItems))) {
        return std::to_string(count) + " " + what;
    }
    return {};
}

// TEXT and FILE take anything; every other form returns the first problem it finds, so a list with
// several bad pieces reports only one.
std::string formProblem(const Key& key, const std::string& value, const Info* lookup) {
    switch (key.form) {
    case Form::TEXT:
    case Form::FILE:
        return {};
    case Form::NAME:
        return std::all_of(value.begin(), value.end(), isNameChar)
                   ? std::string()
                   : "\"" + value + "\" is not a name";
    case Form::WHOLE:
    case Form::COUNT:
    case Form::NUMBER:
        return numberProblem(key, value, key.form);
    case Form::NUMBERS: {
        // Each piece is read as a decimal within min..max before the count is checked, so a bad
        // number is reported ahead of a wrong count.
        std::vector<std::string> pieces;
        Util::splitString(value, ",", pieces, true, true);
        for (const std::string& piece : pieces) {
            if (std::string problem = numberProblem(key, piece, Form::NUMBER); !problem.empty()) {
                return problem;
            }
        }
        return itemCountProblem(key, pieces.size(), "numbers");
    }
    case Form::COLOUR:
        // Exactly eight characters, each a hexadecimal digit of either case, so "5a2d6eff" passes
        // too.
        return value.size() == 8 &&
                       std::all_of(
                           value.begin(), value.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })
                   ? std::string()
                   : "\"" + value + "\" is not a colour";
    case Form::YES_NO: {
        // Only readYesNo's known flag matters here: NO is as good a value as YES.
        bool known = false;
        readYesNo(value, known);
        return known ? std::string() : "\"" + value + "\" is neither YES nor NO";
    }
    case Form::CHOICE: {
        // Matching is exact and case-sensitive; an empty list, such as an "@KEY" with no lookup,
        // accepts any value.
        const std::vector<std::string> names = choicesOf(key, lookup);
        if (names.empty() || std::find(names.begin(), names.end(), value) != names.end()) {
            return {};
        }
        return "\"" + value + "\" is not one of the choices";
    }
    case Form::FILES:
    case Form::LIST:
    case Form::KEYS: {
        std::vector<std::string> pieces;
        Util::splitString(value, ",", pieces, true, true);
        for (const std::string& piece : pieces) {
            // An empty piece is rejected for all three forms; only KEYS also limits a piece to
            // name characters.
            if (piece.empty()) {
                return "an empty item";
            }
            if (key.form == Form::KEYS && !std::all_of(piece.begin(), piece.end(), isNameChar)) {
                return "\"" + piece + "\" is not a key name";
            }
        }
        return itemCountProblem(key, pieces.size(), "items");
    }
    case Form::POINTS: {
        // Points split at spaces, coordinates at commas: "1,2 3,4,5" is two points, each
        // coordinate a decimal within min..max, and the number of points is checked against the
        // item bounds last.
        std::vector<std::string> points;
        Util::splitString(value, " ", points, false, true);
        for (const std::string& point : points) {
            std::vector<std::string> coordinates;
            Util::splitString(point, ",", coordinates, true, true);
            if (coordinates.size() < 2 || coordinates.size() > 3) {
                return "\"" + point + "\" is not a point";
            }
            for (const std::string& coordinate : coordinates) {
                if (std::string problem = numberProblem(key, coordinate, Form::NUMBER);
                    !problem.empty()) {
                    return problem;
                }
            }
        }
        return itemCountProblem(key, points.size(), "points");
    }
    case Form::HERD_TABLE: {
        // Each wave needs a colon, digits only before it and a decimal after it: "3:6" passes, "3"
        // or "-1:2" does not. This form checks no range and no item count.
        std::vector<std::string> waves;
        Util::splitString(value, ",", waves, true, true);
        for (const std::string& wave : waves) {
            const auto colon = wave.find(':');
            double number = 0;
            if (colon == std::string::npos ||
                !readWhole(std::string_view(wave).substr(0, colon), false, number) ||
                !readDecimal(Util::trim(wave.substr(colon + 1)), number)) {
                return "\"" + wave + "\" is not a wave";
            }
        }
        return {};
    }
    }
    // Reached only for a form value outside the enumerators, which then passes.
    return {};
}

// Optimal string alignment distance: a swapped pair of letters counts as one edit.
std::size_t editDistance(std::string_view a, std::string_view b) {
    // d[i][j] holds the distance between the first i letters of a and the first j of b; the answer
    // is the last cell.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) {
        d[i][0] = i;
    }
    for (std::size_t j = 0; j <= b.size(); ++j) {
        d[0][j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Substitutions ignore case, so "max_level" is at distance 0 from "MAX_LEVEL".
            const std::size_t cost = std::toupper(static_cast<unsigned char>(a[i - 1])) ==
                                             std::toupper(static_cast<unsigned char>(b[j - 1]))
                                         ? 0
                                         : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap of two neighbours costs one edit, so "MAX_LEVLE" is 1 from "MAX_LEVEL" rather
            // than 2; this test compares the letters case included.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// Without a close name the message says only that the game does not read the key.
std::string unknownKey(const KeyCatalog& catalog, std::string_view key) {
    const std::string near = catalog.nearest(key);
    return near.empty() ? "unknown key (not one the game reads)"
                        : "unknown key (did you mean " + near + "?)";
}

} // namespace

KeyCatalog::KeyCatalog(std::string name, std::string about)
    : m_name(std::move(name)), m_about(std::move(about)) {}

// Keeps the address of each element, not a copy, so the Key arrays must outlive the catalog; order
// is kept and duplicates are not checked, so find returns the first declared.
void KeyCatalog::add(std::span<const Key> keys) {
    for (const Key& key : keys) {
        m_keys.push_back(&key);
    }
}

// Only the first '<' and the first '>' after it mark the placeholder; without both the pattern
// must equal the name. The placeholder takes at least one letter, digit or '_':
// "HERD_WAVES_<level>" fits "HERD_WAVES_3" but not "HERD_WAVES_" or "HERD_WAVES_3-4".
bool matchesPattern(std::string_view pattern, std::string_view name) {
    const auto open = pattern.find('<');
    const auto close = pattern.find('>', open);
    if (open == std::string_view::npos || close == std::string_view::npos) {
        return pattern == name;
    }
    const std::string_view prefix = pattern.substr(0, open);
    const std::string_view suffix = pattern.substr(close + 1);
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return false;
    }
    const std::string_view middle =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(middle.begin(), middle.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
    });
}

const Key* KeyCatalog::find(std::string_view key) const {
    // Exact names are tried over every key first, so a declared name wins over an earlier pattern
    // that would also fit it.
    for (const Key* declared : m_keys) {
        if (declared->name == key) {
            return declared;
        }
    }
    for (const Key* declared : m_keys) {
        if (matchesPattern(declared->name, key)) {
            return declared;
        }
    }
    return nullptr;
}

std::string KeyCatalog::nearest(std::string_view key) const {
    // A third of the name may be mistyped, never more than three letters.
    const std::size_t allowed = std::clamp<std::size_t>(key.size() / 3, 1, 3);
    // best starts one past the allowance, so only a distance of at most allowed is taken, and ties
    // keep the first key declared; "MAX_LEVLE" has 9 letters, so 3 edits are allowed.
    std::size_t best = allowed + 1;
    std::string name;
    for (const Key* declared : m_keys) {
        std::string_view candidate = declared->name;
        std::string filled;
        if (const auto open = candidate.find('<'); open != std::string_view::npos) {
            // A pattern is compared with its prefix and suffix around the key's own last
            // digits ("HERD_WAVE_3" is near "HERD_WAVES_3"), or else around what follows the
            // prefix.
            const auto close = candidate.find('>', open);
            const std::string_view prefix = candidate.substr(0, open);
            const std::string_view suffix = candidate.substr(close + 1);
            std::string_view body = key;
            if (body.ends_with(suffix)) {
                body.remove_suffix(suffix.size());
            }
            // For "HERD_WAVE_3" against "HERD_WAVES_<level>", the suffix is empty, the trailing
            // digits give "3", and the candidate becomes "HERD_WAVES_3", at distance 1.
            std::size_t digits = body.size();
            while (digits > 0 && isDigit(body[digits - 1])) {
                --digits;
            }
            std::string_view middle = body.substr(digits);
            // With no trailing digits the placeholder takes what follows the prefix's length in
            // the key; a key no longer than the prefix cannot fill it, so the pattern is skipped.
            if (middle.empty()) {
                if (body.size() <= prefix.size()) {
                    continue;
                }
                middle = body.substr(prefix.size());
            }
            filled = std::string(prefix) + std::string(middle) + std::string(suffix);
            candidate = filled;
        }
        const std::size_t distance = editDistance(key, candidate);
        if (distance < best) {
            best = distance;
            // A pattern yields its filled-in name, so the suggestion is a concrete name rather
            // than the pattern.
            name = candidate;
        }
    }
    return name;
}

bool readYesNo(std::string_view value, bool& known) {
    // Compared in upper case, so "yes", "On" and "true" all count. known is cleared only when no
    // spelling matches, so after a false result only known tells NO from unreadable text.
    std::string upper(value);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    known = true;
    if (upper == "YES" || upper == "Y" || upper == "1" || upper == "TRUE" || upper == "ON") {
        return true;
    }
    if (upper == "NO" || upper == "N" || upper == "0" || upper == "FALSE" || upper == "OFF") {
        return false;
    }
    known = false;
    return false;
}

// The range and item parts come from rangeText and itemsText, so WHOLE with min 0 and max 1000
// reads "a whole number from 0 to 1000".
std::string expected(const Key& key) {
    switch (key.form) {
    case Form::TEXT:
        return "any text";
    case Form::NAME:
        return "a name of letters, digits, '_', '-' or '.'";
    case Form::WHOLE:
        return "a whole number" + rangeText(key);
    case Form::COUNT:
        return "a whole number" + rangeText(key) + ", in digits only";
    case Form::NUMBER:
        return "a number" + rangeText(key);
    case Form::NUMBERS:
        return itemsText(key, "numbers separated by commas") + rangeText(key);
    case Form::COLOUR:
        return "eight hexadecimal digits, red, green, blue and opacity, like 5A2D6EFF";
    case Form::YES_NO:
        return "YES or NO";
    case Form::CHOICE:
        // With no store at hand, a "@KEY" list can only be named, not listed.
        if (key.choices.starts_with('@')) {
            return "one of the names listed by " + std::string(key.choices.substr(1));
        }
        return "one of " + joined(choicesOf(key, nullptr));
    case Form::FILE:
        return "a file name";
    case Form::FILES:
        return itemsText(key, "file names separated by commas");
    case Form::LIST:
        return itemsText(key, "texts separated by commas");
    case Form::POINTS:
        return itemsText(key, "points x,y or x,y,z separated by spaces") + rangeText(key);
    case Form::KEYS:
        return itemsText(key, "key names separated by commas");
    case Form::HERD_TABLE:
        return "waves <cows>:<seconds> separated by commas, like 3:6, 0:2";
    }
    return {};
}

std::string valueProblem(const Key& key, const std::string& value, const Info* lookup) {
    // An empty value is never a problem here; missing values of REQUIRED keys are reported by
    // checkRequired instead.
    if (value.empty()) {
        return {};
    }
    // A CHOICE problem lists the names actually looked up, where expected() could only name the
    // "@KEY"; other forms get expected() in parentheses.
    if (key.form == Form::CHOICE) {
        if (std::string problem = formProblem(key, value, lookup); !problem.empty()) {
            const std::vector<std::string> names = choicesOf(key, lookup);
            return problem + " (one of " + joined(names) + ")";
        }
    } else if (std::string problem = formProblem(key, value, lookup); !problem.empty()) {
        return withExpected(problem, key);
    }
    // The key's own check runs only on a value whose form passed.
    return key.check ? key.check(value) : std::string();
}

void checkEntries(const Info& store, const KeyCatalog& catalog, Problems& out, const Info* lookup) {
    if (!lookup) {
        lookup = &store;
    }
    using Severity = Problem::Severity;
    store.forEachEntry([&](const WrittenEntry& entry) {
        const std::string key(entry.key);
        const Key* declared = catalog.find(entry.key);
        if (!declared) {
            // A block's cases are named once, at its head.
            if (entry.caseName.empty()) {
                out.push_back(
                    {entry.place, key, unknownKey(catalog, entry.key), Severity::WARNING});
            }
            return;
        }
        // A block head gets an error when its key is not SELECTABLE, and a warning when its
        // selector names no declared key; the block's text is not checked as a value.
        if (entry.isBlock) {
            if (entry.caseName.empty() && !(declared->flags & SELECTABLE)) {
                out.push_back({entry.place, key,
                               "a selector block may not choose it (write one value: " +
                                   expected(*declared) + ")",
                               Severity::ERROR});
            }
            if (!catalog.find(entry.value)) {
                const std::string near = catalog.nearest(entry.value);
                out.push_back({entry.place, key,
                               "the block selects on " + std::string(entry.value) +
                                   ", which is no key the game reads" +
                                   (near.empty() ? "" : " (did you mean " + near + "?)"),
                               Severity::WARNING});
            }
            return;
        }
        // A value that refers to other keys is checked as it reads; a case of a block that
        // does so is not (it reads so only when chosen).
        std::string value(entry.value);
        if (value.find("::") != std::string::npos) {
            if (!entry.caseName.empty()) {
                return;
            }
            // The written text is replaced by what the store gives for the key, so a reference is
            // checked as resolved.
            value = store.get(key);
        }
        if (std::string problem = valueProblem(*declared, value, lookup); !problem.empty()) {
            // The case name is put first so that problems in different cases of one key can be
            // told apart.
            if (!entry.caseName.empty()) {
                problem = "case " + std::string(entry.caseName) + ": " + problem;
            }
            out.push_back({entry.place, key, problem, Severity::ERROR});
        }
    });
}

void checkRequired(const Info& store, const KeyCatalog& catalog, Problems& out) {
    // Name patterns are skipped, as they name no single key to ask for; each missing value is
    // placed where the store locates it, with the reader's reason it is empty and the expected
    // text.
    const InfoParser reader(&store);
    for (const Key* key : catalog.keys()) {
        const std::string name(key->name);
        if ((key->flags & REQUIRED) && name.find('<') == std::string::npos &&
            store.get(name).empty()) {
            out.push_back({store.placeOf(name), name,
                           reader.whyEmpty(name) + " (" + expected(*key) + ")",
                           Problem::Severity::ERROR});
        }
    }
}

} // namespace CFG
