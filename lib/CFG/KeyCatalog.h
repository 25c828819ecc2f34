#pragma once

#include "CFG/Problem.h"

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CFG {

class Info;

// The forms a value can take. Each says what it takes in expected().
enum class Form {
    // Any text.
    TEXT,
    // A name: letters, digits, '_', '-' and '.', no spaces.
    NAME,
    // A whole decimal number with an optional minus sign.
    WHOLE,
    // A whole decimal number, digits only.
    COUNT,
    // A decimal number ("2", "-1.5", "3e2"), finite.
    NUMBER,
    // Numbers separated by commas; each within min..max, items counts them.
    NUMBERS,
    // Exactly eight hexadecimal digits, red, green, blue and opacity: "5A2D6EFF".
    COLOUR,
    // YES or NO; also taken: Y, 1, TRUE, ON and N, 0, FALSE, OFF, in any case.
    YES_NO,
    // One of the names in choices.
    CHOICE,
    // A file name, relative to the data folder.
    FILE,
    // File names separated by commas.
    FILES,
    // Texts separated by commas.
    LIST,
    // Points separated by spaces, each two or three numbers separated by commas.
    POINTS,
    // Names of keys, separated by commas.
    KEYS,
    // Waves "<cows>:<seconds>" separated by commas.
    HERD_TABLE,
};

// What a key may be.
enum KeyFlag : unsigned {
    // A selector block ("KEY ?? SELECTOR") may choose its value.
    SELECTABLE = 1u << 0,
    // The player's settings file keeps it.
    KEPT = 1u << 1,
    // The game cannot run without a value.
    REQUIRED = 1u << 2,
    // Only set by the program or for checking from outside; a game maker need not write it.
    INTERNAL = 1u << 3,
};

inline constexpr double NO_BOUND = std::numeric_limits<double>::infinity();

// One key: its name, what its value may be, and what it means. A name may hold one
// placeholder in angle brackets, "HERD_WAVES_<level>": it stands for one or more letters,
// digits or '_'.
struct Key {
    std::string_view name;
    Form form = Form::TEXT;
    // One line of what the key does, for the reference and for messages.
    std::string_view meaning;
    // Bounds of a number (of each number of a list).
    double min = -NO_BOUND;
    double max = NO_BOUND;
    // Units of a number: "ms", "pixels", "degrees", ...
    std::string_view units;
    // CHOICE: the names separated by '|' ("Easy|Normal|Hard"), or "@KEY": the names listed by
    // that key's value.
    std::string_view choices;
    unsigned flags = 0;
    // How many items a list holds at least and at most (0: no bound).
    int minItems = 0;
    int maxItems = 0;
    // A value to show in the reference when the shipped files have none.
    std::string_view example;
    // A further check of a value that has the right form: what is wrong with it, followed by
    // what is expected in parentheses; empty when it is good.
    std::string (*check)(const std::string& value) = nullptr;
};

// The keys of one kind of configuration file (the game's configuration, a sound
// configuration, a material, ...), for finding keys and checking values.
class KeyCatalog {
public:
    // name: how the reference heads the kind ("tarvel.cfg", "sound configuration").
    explicit KeyCatalog(std::string name, std::string about = {});

    void add(std::span<const Key> keys);

    const std::string& name() const { return m_name; }
    const std::string& about() const { return m_about; }
    // Every key, in the order they were added.
    const std::vector<const Key*>& keys() const { return m_keys; }

    // The declaration of a key, by its name or a name pattern it matches; null when none.
    const Key* find(std::string_view key) const;
    // The declared name closest to a misspelt one ("MAX_LEVEL" for "MAX_LEVLE"); empty when
    // none is close.
    std::string nearest(std::string_view key) const;

private:
    std::string m_name;
    std::string m_about;
    std::vector<const Key*> m_keys;
};

// True when name fits the pattern (a plain name fits only itself).
bool matchesPattern(std::string_view pattern, std::string_view name);

// What a value of the key must be, in words: "a whole number from 0 to 1000".
std::string expected(const Key& key);
// What is wrong with value for the key, followed by what is expected in parentheses; empty
// when it is good. Choices given as "@KEY" are looked up in lookup (none: taken as they come).
std::string valueProblem(const Key& key, const std::string& value, const Info* lookup = nullptr);
// A YES/NO value: true for YES and its other spellings, false for NO and its; other text is
// neither (returns false and sets known false).
bool readYesNo(std::string_view value, bool& known);

// Checks every entry of the store's own files (its parent is not checked) against the catalog:
// unknown keys and selectors on unknown keys (warnings, with the nearest declared key), blocks
// on keys that may not be chosen by one, and every value (of every case of a block) that does
// not fit its key (errors). Choices named by "@KEY" are read from lookup (the store itself when
// null). Appends to out.
void checkEntries(const Info& store, const KeyCatalog& catalog, Problems& out,
                  const Info* lookup = nullptr);
// The REQUIRED keys of the catalog that have no value in store (parents asked): errors.
void checkRequired(const Info& store, const KeyCatalog& catalog, Problems& out);

} // namespace CFG
