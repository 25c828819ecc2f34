#include "CFG/Info.h"

#include "Files/TextFile.h"
#include "Util/StringUtils.h"
#include "Util/Utf8.h"

#include <map>
#include <string_view>
#include <utility>

namespace CFG {

namespace {

// Key references are followed recursively. To keep a cyclic or explosively branching
// configuration from running forever, one lookup follows references (and selector keys)
// at most MAX_REFERENCE_DEPTH levels deep, takes at most MAX_EXPANSIONS steps through
// references and selector blocks in all, and takes in at most MAX_EXPANDED_BYTES of
// referenced values. A reference beyond any of these bounds reads as empty text, so a
// key that refers to itself reads as its own text around empty text.
constexpr int MAX_REFERENCE_DEPTH = 32;
constexpr int MAX_EXPANSIONS = 256;
constexpr std::size_t MAX_EXPANDED_BYTES = 1u << 20;

const std::string END_OF_ADDED_KEY = "END_OF_ADDED_KEY";
// Lines that are no entry are named one by one up to this many a file (a file of another kind
// read by mistake would fill a screen), then counted.
constexpr std::size_t MAX_STRAY_LINES_NAMED = 3;
// How much of such a line a report shows.
constexpr std::size_t MAX_LINE_SHOWN = 60;

// A line as a report shows it: UTF-8 text, cut short when long.
std::string shownLine(const std::string& line) {
    if (line.size() <= MAX_LINE_SHOWN) {
        return Util::repairedUtf8(line);
    }
    return Util::repairedUtf8(std::string_view(line).substr(0, MAX_LINE_SHOWN)) + "...";
}
constexpr std::string_view REFERENCE = "::";

bool hasWhitespace(std::string_view text) {
    return text.find_first_of(Util::WHITESPACE) != std::string_view::npos;
}

} // namespace

struct Info::Impl {
    struct Node;
    using Map = std::map<std::string, Node, std::less<>>;
    struct Node {
        std::string value;           // the value, or the selector key of a block
        std::unique_ptr<Map> nested; // the cases of a selector block; null for a plain entry
        Place place;                 // where it was written
    };

    // What one top-level lookup has spent on references so far.
    struct Budget {
        int depth = 0;
        int expansions = 0;
        std::size_t bytes = 0;
    };

    Map entries;
    Problems problems;
    Info* parent;
    std::function<void(const std::string&)> readWatcher;
    std::function<void(const std::string&)> readLog;

    explicit Impl(Info* parentStore) : parent(parentStore) {}

    std::string lookup(std::string_view key, Budget& budget) const;
    std::string rawLookup(const Map& map, std::string_view key, Budget& budget) const;
    // Appends the expansion of a raw value, or the expanded value of a referenced key.
    void appendExpanded(std::string_view raw, Budget& budget, std::string& out) const;
    void followReference(std::string_view key, Budget& budget, std::string& out) const;

    // With fromFile, source names the file the lines come from (counted from its first line):
    // its values are text, so one that is not UTF-8 is repaired and named in a warning, and
    // what is wrong with the lines goes to problems. Otherwise the values are kept as given
    // and every entry takes source as its place.
    static bool parse(Map& top, const std::vector<std::string>& lines, std::size_t& pos,
                      const std::string& endMarker, const Place& source, bool fromFile,
                      Problems& problems);
    void visit(const Map& map, std::string_view key, const std::string& casePath,
               const std::function<void(const WrittenEntry&)>& visitor) const;
};

std::string Info::Impl::lookup(std::string_view key, Budget& budget) const {
    std::string raw = rawLookup(entries, key, budget);
    if (raw.find(REFERENCE) == std::string::npos) {
        return raw;
    }
    std::string value;
    appendExpanded(raw, budget, value);
    return value;
}

void Info::Impl::followReference(std::string_view key, Budget& budget, std::string& out) const {
    if (budget.depth >= MAX_REFERENCE_DEPTH || budget.expansions >= MAX_EXPANSIONS ||
        budget.bytes > MAX_EXPANDED_BYTES) {
        return;
    }
    ++budget.depth;
    ++budget.expansions;
    const std::string raw = rawLookup(entries, key, budget);
    budget.bytes += raw.size();
    if (budget.bytes <= MAX_EXPANDED_BYTES) {
        if (raw.find(REFERENCE) == std::string::npos) {
            out += raw;
        } else {
            appendExpanded(raw, budget, out);
        }
    }
    --budget.depth;
}

std::string Info::Impl::rawLookup(const Map& map, std::string_view key, Budget& budget) const {
    if (parent) {
        std::string fromParent = parent->m_impl->lookup(key, budget);
        if (!fromParent.empty()) {
            return fromParent;
        }
    }
    const auto found = map.find(key);
    if (found == map.end()) {
        return {};
    }
    const Node& node = found->second;
    if (!node.nested) {
        return node.value;
    }
    // Every step through a block is charged like a reference, so nested blocks whose
    // cases miss cannot branch without bound.
    if (budget.expansions >= MAX_EXPANSIONS) {
        return {};
    }
    ++budget.expansions;
    std::string selected;
    followReference(node.value, budget, selected);
    std::string value = rawLookup(*node.nested, selected, budget);
    if (value.empty()) {
        value = rawLookup(*node.nested, DEFAULT_KEY, budget);
    }
    return value;
}

// The raw value is cut at every "::"; pieces at odd places are key names. A name that is
// not empty and holds no whitespace is replaced by its value, other names stay as written,
// and so does a name after an odd separator at the very end.
void Info::Impl::appendExpanded(std::string_view raw, Budget& budget, std::string& out) const {
    auto separator = raw.find(REFERENCE);
    out.append(raw.substr(0, separator));
    while (separator != std::string_view::npos) {
        const auto nameStart = separator + REFERENCE.size();
        const auto nameEnd = raw.find(REFERENCE, nameStart);
        if (nameEnd == std::string_view::npos) {
            out.append(REFERENCE).append(raw.substr(nameStart));
            return;
        }
        const std::string_view name = raw.substr(nameStart, nameEnd - nameStart);
        if (!name.empty() && !hasWhitespace(name)) {
            followReference(name, budget, out);
        } else {
            out.append(REFERENCE).append(name).append(REFERENCE);
        }
        const auto textStart = nameEnd + REFERENCE.size();
        separator = raw.find(REFERENCE, textStart);
        out.append(raw.substr(textStart, separator == std::string_view::npos
                                             ? std::string_view::npos
                                             : separator - textStart));
    }
}

namespace {

std::string stripQuotes(const std::string& value) {
    const auto first = value.find_first_not_of('"');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = value.find_last_not_of('"');
    return value.substr(first, last - first + 1);
}

// A font must never be handed bytes that are no UTF-8 (a file saved as Latin-1 holds them), so
// such a value is read with U+FFFD for each of them and the game maker is told which it was.
std::string repairedText(std::string value, const std::string& name, const std::string& fileName) {
    return fileName.empty() ? value : Util::utf8TextOf(value, name + " in " + fileName);
}

} // namespace

bool Info::Impl::parse(Map& top, const std::vector<std::string>& lines, std::size_t& pos,
                       const std::string& endMarker, const Place& source, bool fromFile,
                       Problems& problems) {
    // The open blocks, innermost last: the map being filled, the line that closes it, how a
    // report names the block ("KEY case INNER"; empty for the file itself) and where it opened.
    struct Frame {
        Map* map;
        std::string endMarker;
        std::string name;
        Place place;
    };
    std::vector<Frame> open{{&top, endMarker, {}, {}}};
    const auto nameOf = [&open](const std::string& key) {
        return open.back().name.empty() ? key : open.back().name + " case " + key;
    };
    // Lines of a file are counted from 1; a single added entry keeps the place it was given.
    const auto placeAt = [&](std::size_t index) {
        return fromFile ? Place{source.source, static_cast<int>(index) + 1} : source;
    };
    const std::string fileName = fromFile && source.known() ? *source.source : std::string();
    const auto problem = [&](std::size_t index, const std::string& key, const std::string& what,
                             Problem::Severity severity) {
        if (fromFile) {
            problems.push_back({placeAt(index), key, what, severity});
        }
    };

    std::size_t strayLines = 0;
    for (; pos < lines.size(); ++pos) {
        const std::string line = Util::trim(lines[pos]);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        Map& map = *open.back().map;

        if (const auto sep = line.find(KEY_VALUE_SEPARATOR); sep != std::string::npos) {
            const std::size_t first = pos;
            std::string key = Util::trim(std::string_view(line).substr(0, sep));
            std::string value =
                Util::trim(std::string_view(line).substr(sep + KEY_VALUE_SEPARATOR.size()));
            if (opensQuote(value)) {
                do {
                    // Empty lines inside a quoted value are not part of it.
                    do {
                        ++pos;
                    } while (pos < lines.size() && Util::trim(lines[pos]).empty());
                    if (pos == lines.size()) {
                        problem(first, key,
                                "the quoted value that starts here is never closed (it ends at "
                                "a line that ends with \")",
                                Problem::Severity::ERROR);
                        return false;
                    }
                    if (value.back() == '\\') {
                        value.pop_back();
                        if (value.ends_with("\\n")) {
                            value.replace(value.size() - 2, 2, "\n");
                        }
                    } else {
                        value += '\n';
                    }
                    value += Util::trim(lines[pos]);
                } while (value.empty() || value.back() != '"');
            }
            value = repairedText(stripQuotes(value), nameOf(key), fileName);
            map.insert_or_assign(std::move(key), Node{std::move(value), nullptr, placeAt(first)});
        } else if (const auto sel = line.find(SELECTOR_SEPARATOR); sel != std::string::npos) {
            std::string key = Util::trim(std::string_view(line).substr(0, sel));
            if (open.size() >= MAX_BLOCK_DEPTH) {
                problem(pos, key,
                        "selector blocks nest deeper than " + std::to_string(MAX_BLOCK_DEPTH) +
                            " here",
                        Problem::Severity::ERROR);
                return false;
            }
            std::string selector =
                Util::trim(std::string_view(line).substr(sel + SELECTOR_SEPARATOR.size()));
            auto nested = std::make_unique<Map>();
            Map* block = nested.get();
            std::string name = nameOf(key);
            map.insert_or_assign(key, Node{selector, std::move(nested), placeAt(pos)});
            open.push_back({block, std::move(selector), std::move(name), placeAt(pos)});
        } else if (line == open.back().endMarker) {
            open.pop_back();
            if (open.empty()) {
                ++pos;
                return true;
            }
        } else if (++strayLines <= MAX_STRAY_LINES_NAMED) {
            problem(pos, {},
                    "\"" + shownLine(line) +
                        "\" is no entry, comment or block line (an entry is KEY == value, a "
                        "comment starts with #" +
                        (open.size() > 1
                             ? ", and the open block ends at a line " + open.back().endMarker
                             : std::string()) +
                        ")",
                    Problem::Severity::WARNING);
        }
    }
    if (strayLines > MAX_STRAY_LINES_NAMED) {
        problem(lines.size() - 1, {},
                std::to_string(strayLines - MAX_STRAY_LINES_NAMED) +
                    " more lines before here are no entry, comment or block line",
                Problem::Severity::WARNING);
    }
    // Blocks still open are closed at the end of the file; what followed their head went into
    // them, so each is named where it was opened.
    for (std::size_t i = open.size(); i-- > 1;) {
        if (fromFile) {
            problems.push_back(
                {open[i].place, open[i].name,
                 "the block opened here is never closed (a line " + open[i].endMarker + " ends it)",
                 Problem::Severity::ERROR});
        }
    }
    return true;
}

Info::Info(Info* parent) : m_impl(std::make_unique<Impl>(parent)) {}

Info::Info(const std::string& fileName, Info* parent) : Info(parent) {
    if (!addConfig(fileName)) {
        reset();
    }
}

Info::~Info() = default;

void Info::reset() {
    m_impl->entries.clear();
    m_impl->problems.clear();
}

bool Info::addConfig(const std::string& fileName) {
    std::string text;
    if (!Files::TextFile::load(fileName, text, "\n")) {
        return false;
    }
    // Empty lines are kept so that lines are counted as the file counts them.
    std::vector<std::string> lines;
    Util::splitString(text, "\n", lines, true, false);
    text.clear();
    text.shrink_to_fit();
    std::size_t pos = 0;
    const bool parsed = Impl::parse(m_impl->entries, lines, pos, END_OF_FILE_MARKER,
                                    Place{std::make_shared<const std::string>(fileName), 0}, true,
                                    m_impl->problems);
    addConfig(fileName + ".MOD");
    return parsed;
}

bool Info::add(const std::string& key, const std::string& value) {
    return add(key, value, Place{});
}

bool Info::add(const std::string& key, const std::string& value, const Place& place) {
    const std::vector<std::string> lines{key + " " + KEY_VALUE_SEPARATOR + " " + value};
    std::size_t pos = 0;
    // A single entry is not a file: its place is the one given, and it has no lines to blame.
    Problems none;
    return Impl::parse(m_impl->entries, lines, pos, END_OF_ADDED_KEY, place, false, none);
}

std::string Info::get(const std::string& key) const {
    if (m_impl->readWatcher) {
        m_impl->readWatcher(key);
    }
    if (m_impl->readLog) {
        m_impl->readLog(key);
    }
    Impl::Budget budget;
    return m_impl->lookup(key, budget);
}

std::string Info::written(const std::string& key) const {
    if (m_impl->readWatcher) {
        m_impl->readWatcher(key);
    }
    if (m_impl->readLog) {
        m_impl->readLog(key);
    }
    if (m_impl->parent) {
        std::string fromParent = m_impl->parent->written(key);
        if (!fromParent.empty()) {
            return fromParent;
        }
    }
    // The parents have nothing, so the raw lookup's own question to them comes back empty.
    Impl::Budget budget;
    return m_impl->rawLookup(m_impl->entries, key, budget);
}

void Info::keys(std::vector<std::string>& out) const {
    out.clear();
    out.reserve(m_impl->entries.size());
    for (const auto& entry : m_impl->entries) {
        out.push_back(entry.first);
    }
}

void Info::setReadWatcher(std::function<void(const std::string&)> watcher) {
    m_impl->readWatcher = std::move(watcher);
}

void Info::setReadLog(std::function<void(const std::string&)> log) {
    m_impl->readLog = std::move(log);
}

Info* Info::getParent() const {
    return m_impl->parent;
}

Place Info::placeOf(const std::string& key) const {
    if (m_impl->parent && !m_impl->parent->get(key).empty()) {
        return m_impl->parent->placeOf(key);
    }
    const Impl::Map* map = &m_impl->entries;
    std::string name = key;
    // Down through the chosen cases of blocks, as a lookup goes.
    for (std::size_t depth = 0; depth < MAX_BLOCK_DEPTH; ++depth) {
        auto found = map->find(name);
        if (found == map->end()) {
            return {};
        }
        const Impl::Node& node = found->second;
        if (!node.nested) {
            return node.place;
        }
        const std::string selected = get(node.value);
        auto chosen = node.nested->find(selected);
        if (selected.empty() || chosen == node.nested->end()) {
            chosen = node.nested->find(DEFAULT_KEY);
        }
        if (chosen == node.nested->end()) {
            return node.place;
        }
        if (!chosen->second.nested) {
            return chosen->second.place;
        }
        map = node.nested.get();
        name = chosen->first;
    }
    return {};
}

void Info::Impl::visit(const Map& map, std::string_view key, const std::string& casePath,
                       const std::function<void(const WrittenEntry&)>& visitor) const {
    for (const auto& [name, node] : map) {
        const std::string path =
            key.empty() ? std::string() : (casePath.empty() ? name : casePath + " case " + name);
        const std::string_view entryKey = key.empty() ? std::string_view(name) : key;
        visitor(WrittenEntry{entryKey, path, node.value, node.nested != nullptr, node.place});
        if (node.nested) {
            visit(*node.nested, entryKey, path, visitor);
        }
    }
}

void Info::forEachEntry(const std::function<void(const WrittenEntry&)>& visit) const {
    m_impl->visit(m_impl->entries, {}, {}, visit);
}

const Problems& Info::problems() const {
    return m_impl->problems;
}

} // namespace CFG
