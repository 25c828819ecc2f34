#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tarvel {

// The ten best games, best first, with the player's names. Names come from the player (or a
// hand-edited settings file), so they are cut to a length, stored percent-encoded and shown
// with a placeholder for what the font cannot draw.
class HighScores final {
public:
    static constexpr std::size_t MAX_ENTRIES = 10;
    static constexpr std::size_t MAX_NAME_CHARS = 12;

    struct Entry {
        std::string name;
        int score = 0;
        // The level the game reached; 0 when it is not known.
        int level = 0;
        // "YYYY-MM-DD", or "-" when it is not known.
        std::string date = "-";
        bool operator==(const Entry&) const = default;
    };

    // The settings key of the entry at the index: "HIGH_SCORE_01" and on.
    static std::string key(std::size_t index);
    // The value text of an entry: "score, level, date, name", the name percent-encoded.
    static std::string encode(const Entry& entry);
    // False, with the reason, when the text is no entry.
    static bool decode(const std::string& text, Entry& entry, std::string& problem);
    // The name cut to MAX_NAME_CHARS characters; a UTF-8 sequence is one character, a byte
    // that starts none is one too.
    static std::string cutName(const std::string& name);
    // The name as it is drawn: every character the font can draw as it is, every other one
    // (a control character, a byte that starts no UTF-8 sequence) '?'. Without a font's word,
    // printable ASCII only.
    static std::string shownName(const std::string& name,
                                 const std::function<bool(char32_t)>& canDraw = {});
    // Today's date, local time, as "YYYY-MM-DD".
    static std::string today();

    // Reads the entries from every key's value as get gives it; empty values are no entries, a
    // value that is no entry is left out with a line on the error stream naming its key.
    void load(const std::function<std::string(const std::string&)>& get);
    // A best score above every entry (an older settings file has no table) becomes an entry of
    // its own, named earlierName, with its level and date unknown.
    void keepBest(int best, const std::string& earlierName);
    // Whether a game with the score would enter: above zero, and above the last entry of a
    // full table (an equal score goes below the older ones, so off the end).
    bool qualifies(int score) const;
    // Puts the entry below every entry with its score or more; the eleventh falls off. The
    // entry's index, or -1 when it does not enter.
    int add(Entry entry);
    // An index outside the table changes nothing.
    void setName(int index, const std::string& name);
    // The top entry's score; 0 while the table is empty.
    int best() const;
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace Tarvel
