/*
 * Builds the markdown key reference in one growing string. keyReference starts from the fixed
 * introduction and folds the shipped tarvel.cfg into a name-sorted map of written keys. It then
 * writes the game's catalog with those shipped values, and each other file's catalog without them.
 * writeCatalog writes a heading and hands every key to writeKey. writeKey adds the form with an
 * example, the shipped lines when a map is given, and one line per flag; shippedText turns one map
 * entry into the text after "Shipped:".
 */
#include "config/KeyReference.h"

#include "CFG/Info.h"
#include "CFG/KeyCatalog.h"
#include "config/Formats.h"
#include "config/GameKeys.h"

#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarvel {

namespace {

// One key as the shipped file writes it: a value, or a selector block and its cases.
struct Shipped {
    // Set by a plain line; stays empty for a key written only as a selector block.
    std::string value;
    // Non-empty marks the key as chosen by a block; shippedText then shows the cases and not
    // value.
    std::string selector;
    // Case name and value pairs in the order forEachEntry gives them, which is the order
    // shippedText lists them in.
    std::vector<std::pair<std::string, std::string>> cases;
};

// One entry per key name, and the transparent std::less<> lets lookups use a string_view. The map
// is sorted by name, so a pattern's keys are listed in string order: HERD_WAVES_10 comes before
// HERD_WAVES_2.
std::map<std::string, Shipped, std::less<>> shippedEntries(const CFG::Info& shipped) {
    std::map<std::string, Shipped, std::less<>> entries;
    shipped.forEachEntry([&entries](const CFG::WrittenEntry& entry) {
        // operator[] creates the entry on a key's first line, so a block line and its case lines
        // all fill the same Shipped.
        Shipped& written = entries[std::string(entry.key)];
        // A case name is tested before isBlock, so a line carrying a case name never becomes the
        // selector.
        if (!entry.caseName.empty()) {
            written.cases.emplace_back(entry.caseName, entry.value);
        } else if (entry.isBlock) {
            written.selector = entry.value;
        } else {
            written.value = entry.value;
        }
    });
    return entries;
}

// Text as inline code; an empty value says so.
std::string code(std::string_view text) {
    if (text.empty()) {
        return "empty";
    }
    // Markdown ends a one-backtick span at the first backtick inside it, so text holding one is
    // fenced with two and padded with spaces: a`b becomes `` a`b ``.
    const bool tick = text.find('`') != std::string_view::npos;
    const std::string fence = tick ? "`` " : "`";
    const std::string close = tick ? " ``" : "`";
    return fence + std::string(text) + close;
}

// A value to show a form by, when neither the declaration nor the shipped file gives one.
std::string_view formExample(const CFG::Key& key) {
    using CFG::Form;
    switch (key.form) {
    case Form::TEXT:
    case Form::LIST:
        return "Some text, more text";
    case Form::NAME:
        return "NAME_1";
    case Form::WHOLE:
    case Form::COUNT:
        // A zero example would break a minimum above zero, so such a key gets none and its form
        // line stops after the form.
        return key.min > 0 ? "" : "0";
    case Form::NUMBER:
        return key.min > 0 ? "" : "0.5";
    case Form::NUMBERS:
        // An empty result leaves the form line without an example.
        return "";
    case Form::COLOUR:
        return "FFD93AFF";
    case Form::YES_NO:
        return "YES";
    case Form::CHOICE:
        return "";
    case Form::FILE:
        return "file.ext";
    case Form::FILES:
        return "first.ext, second.ext";
    case Form::POINTS:
        return "0,0,0 0,0,-1 0,1,0";
    case Form::KEYS:
        return "KEY_ONE, KEY_TWO";
    case Form::HERD_TABLE:
        return "3:6, 0:2, 4:8";
    }
    // Reached only for a form value outside the listed cases.
    return "";
}

// What the shipped file writes for a key; name: the key's own name, for a pattern's keys.
std::string shippedText(const std::string& name, const Shipped& written) {
    // Only a pattern's lines carry the key's name, since several shipped keys can match one
    // pattern.
    const std::string named = name.empty() ? std::string() : code(name) + ": ";
    if (written.selector.empty()) {
        return named + code(written.value);
    }
    // With selector S and cases (A, 1) and (B, 2) this gives: chosen by S: `A` → `1`; `B` → `2`.
    std::string text = "chosen by " + written.selector + ":";
    for (const auto& [caseName, value] : written.cases) {
        text += " " + code(caseName) + (caseName == CFG::DEFAULT_KEY ? " (any other)" : "") +
                " → " + code(value) + ";";
    }
    if (!written.cases.empty()) {
        // Drops the last case's ';' so the '.' that writeKey appends ends the sentence.
        text.pop_back();
    }
    return named + text;
}

// Writes a heading with the key's name, its meaning as a sentence, then a bullet list. shipped is
// null for the other files' keys, which then get no Shipped line at all.
void writeKey(const CFG::Key& key, const std::map<std::string, Shipped, std::less<>>* shipped,
              const std::string& heading, std::string& out) {
    out += heading + " " + code(key.name) + "\n\n";
    out += std::string(key.meaning) + ".\n\n";
    out += "- Form: " + CFG::expected(key);
    // A '<' in the declared name marks a pattern, which is tested against every shipped key with
    // CFG::matchesPattern, each match giving its own line; a plain name needs an exact match.
    const bool pattern = key.name.find('<') != std::string_view::npos;
    std::vector<std::string> shippedLines;
    bool shippedValue = false;
    if (shipped) {
        for (const auto& [name, written] : *shipped) {
            if (pattern ? CFG::matchesPattern(key.name, name) : name == key.name) {
                shippedLines.push_back(shippedText(pattern ? name : std::string(), written));
                // Only a plain, non-empty value counts; a block's cases do not stand in for the
                // example.
                if (written.selector.empty() && !written.value.empty()) {
                    shippedValue = true;
                }
            }
        }
    }
    // A value the shipped file writes is example enough.
    const std::string_view example = shippedValue          ? std::string_view()
                                     : key.example.empty() ? formExample(key)
                                                           : key.example;
    // Finishes the Form bullet begun above, as "- Form: <form>, for example `x`." or "- Form:
    // <form>.".
    out += example.empty() ? std::string(".\n") : ", for example " + code(example) + ".\n";
    if (shipped) {
        if (shippedLines.empty()) {
            out += "- Shipped: not written in tarvel.cfg";
            out += (key.flags & CFG::INTERNAL) ? " (the program sets it).\n" : ".\n";
        } else if (shippedLines.size() == 1) {
            out += "- Shipped: " + shippedLines.front() + ".\n";
        } else {
            out += "- Shipped:\n";
            for (const std::string& line : shippedLines) {
                out += "  - " + line + ".\n";
            }
        }
    }
    if (key.flags & CFG::SELECTABLE) {
        out += "- A selector block may choose it.\n";
    }
    if (key.flags & CFG::KEPT) {
        out += "- The player's settings file keeps it.\n";
    }
    if (key.flags & CFG::REQUIRED) {
        out += "- Required: the game does not start without it.\n";
    }
    if (key.flags & CFG::INTERNAL) {
        out += "- Set by the program or for checking from outside; a game need not write it.\n";
    }
    out += "\n";
}

// The catalog under a heading of the given level, each key one level below it.
void writeCatalog(const CFG::KeyCatalog& catalog,
                  const std::map<std::string, Shipped, std::less<>>* shipped, int level,
                  std::string& out) {
    // Level 2 gives "##" for the catalog and "###" for each of its keys.
    const std::string heading(static_cast<std::size_t>(level), '#');
    out += heading + " " + catalog.name() + "\n\n";
    if (!catalog.about().empty()) {
        out += catalog.about() + "\n\n";
    }
    for (const CFG::Key* key : catalog.keys()) {
        writeKey(*key, shipped, heading + "#", out);
    }
}

// Placed first in the output; it ends in a blank line so the first catalog heading stands apart.
const char* const INTRODUCTION =
    "# Configuration keys\n"
    "\n"
    "<!-- Made from the declarations in src/config by Tarvel::keyReference; a test in\n"
    "tests/config fails when this file differs. Write it again with\n"
    "TARVEL_UPDATE_DOCS=1 build-test/tests/tarvel_tests_config --gtest_filter='KeyReference.*'\n"
    "-->\n"
    "\n"
    "Every key the game reads, and what it may hold. `tarvel --check` holds a game's files to\n"
    "this list and names each unknown key, value out of range or misspelt YES.\n"
    "\n"
    "How values are read:\n"
    "\n"
    "- A colour is exactly eight hexadecimal digits, RRGGBBAA: red, green, blue and opacity\n"
    "  (`FFD93AFF`; `00000080` is half-transparent black). Six digits are not a colour.\n"
    "- YES/NO: `YES`, and also `Y`, `1`, `TRUE` and `ON`, in any case, read as yes; `NO`, `N`,\n"
    "  `0`, `FALSE` and `OFF` as no. Any other text is a mistake: the check names it, and the\n"
    "  game reads it as no.\n"
    "- A name with a part in angle brackets, `HERD_WAVES_<level>`, stands for every key with\n"
    "  letters, digits or `_` in place of that part (`HERD_WAVES_0`, `HERD_WAVES_1`, ...).\n"
    "- A selector block, `KEY ?? SELECTOR`, then `case == value` lines, then a line holding\n"
    "  just `SELECTOR`, chooses the value by what SELECTOR reads (`*` is any other case). Only\n"
    "  keys that say so may be chosen by a block.\n"
    "- Positions and sizes on the screen are whole percent of the screen; times are\n"
    "  milliseconds unless a key says otherwise.\n"
    "\n";

} // namespace

std::string keyReference(const CFG::Info& shipped) {
    std::string out = INTRODUCTION;
    // Built once and read by every game key's writeKey call.
    const auto entries = shippedEntries(shipped);
    writeCatalog(gameKeys(), &entries, 2, out);
    out += "## The other files\n\n"
           "The files tarvel.cfg names are key/value files too, each with keys of its own.\n\n";
    // The other files' catalogs sit one level deeper, under "The other files", and get no shipped
    // lines.
    for (const CFG::KeyCatalog* format : formats()) {
        writeCatalog(*format, nullptr, 3, out);
    }
    // No blank line at the very end.
    while (out.ends_with("\n\n")) {
        out.pop_back();
    }
    return out;
}

} // namespace Tarvel
