#pragma once

#include "CFG/Problem.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace CFG {

inline const std::string KEY_VALUE_SEPARATOR = "==";
inline const std::string DEFAULT_KEY = "*";
// A line that ends a file: whatever follows it is not read.
inline const std::string END_OF_FILE_MARKER = "END_OF_CFG_RESOURCES";
// Selector blocks may nest this deep (the file itself counting as one); a file that nests
// deeper is rejected, which also bounds the recursion of lookups and of tearing the maps down.
inline constexpr std::size_t MAX_BLOCK_DEPTH = 64;
// "KEY ?? SELECTOR" opens a selector block.
inline constexpr std::string_view SELECTOR_SEPARATOR = "??";

// A value that opens a quote without closing it on its line: it runs on to the first line that
// ends with a quote.
inline bool opensQuote(std::string_view value) {
    return !value.empty() && value.front() == '"' && (value.size() == 1 || value.back() != '"');
}

// One entry as written, for checking it: a plain entry, the head of a selector block (value:
// its selector key) or a case of a block (caseName: the case; key: the block's key).
struct WrittenEntry {
    std::string_view key;
    std::string_view caseName;
    std::string_view value;
    bool isBlock = false;
    Place place;
};

// A store of configuration entries read from key/value files. Every lookup asks the parent
// (the overriding store) first; values may refer to other keys ("::NAME::") and selector
// blocks pick a case by the value of another key.
class Info {
public:
    explicit Info(Info* parent = nullptr);
    // Reads the file (and its ".MOD" chain); a file that fails to parse leaves the store empty.
    Info(const std::string& fileName, Info* parent = nullptr);
    virtual ~Info();
    Info(const Info&) = delete;
    Info& operator=(const Info&) = delete;

    // Deletes all entries; the parent stays.
    virtual void reset();
    // Adds the entries of the file, then of fileName + ".MOD" if that exists. True when the
    // file itself was read and parsed to its end. A value that is not UTF-8 (a file saved as
    // Latin-1) is kept with U+FFFD for each byte that starts no UTF-8 character, and a warning
    // names its key and the file.
    virtual bool addConfig(const std::string& fileName);
    // Adds or replaces one entry, parsed like a file line "key == value". The value's bytes are
    // kept as given: the program's own values may be file names, which need not be UTF-8.
    virtual bool add(const std::string& key, const std::string& value);
    // As add, for an entry written at place (the command line, a line of a file).
    bool add(const std::string& key, const std::string& value, const Place& place);
    // The value of key, references resolved; empty text when there is none.
    virtual std::string get(const std::string& key) const;
    // The value of key as written, references not followed: the first store along the chain
    // of parents (the overriding one first) that has a value for it decides, as in get.
    virtual std::string written(const std::string& key) const;
    // Replaces out with this store's own top-level keys in ascending byte order.
    virtual void keys(std::vector<std::string>& out) const;

    Info* getParent() const;
    // Where the entry that get(key) answers from was written (the overriding store asked
    // first, the chosen case of a block); unknown when no entry answers.
    Place placeOf(const std::string& key) const;
    // Every entry of this store (not of its parent), blocks and their cases included, in key
    // order.
    void forEachEntry(const std::function<void(const WrittenEntry&)>& visit) const;
    // What reading its files found wrong: lines that are no entry, comment or block line, a
    // block left open, an unclosed quote. Each is named once, at its place.
    const Problems& problems() const;
    // From now on told the key of every get() and written() asked of this store (a record of
    // the keys some code reads); an empty function stops it.
    void setReadWatcher(std::function<void(const std::string&)> watcher);
    // As setReadWatcher, for a record kept for the whole process beside any watcher.
    void setReadLog(std::function<void(const std::string&)> log);

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace CFG
