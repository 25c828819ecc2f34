#pragma once

#include <map>
#include <string>
#include <string_view>

namespace CFG {

// The top-level entries of one configuration file as they are written, for rewriting a file
// without changing the entries that are not rewritten. The file is read by the rules of Info
// (which keeps only the last definition of a key); each key keeps every line of its last
// definition: a quoted value with its continuation lines, a selector block with its cases and
// its end line.
class WrittenEntries {
public:
    enum class Status {
        // No file, or an empty one: nothing to keep.
        NONE,
        // The file is there but cannot be read.
        UNREADABLE,
        // A store would reject the file, or it holds lines that are neither comments nor
        // entries, which a rewrite would lose.
        MALFORMED,
        READ,
    };

    // Reads the file itself, not its ".MOD" chain.
    Status read(const std::string& fileName);
    // Key and the lines of its definition, each ended by a line feed.
    const std::map<std::string, std::string>& entries() const { return m_entries; }
    // Why the file cannot be used, for a report; empty after a read that found nothing wrong.
    const std::string& problem() const { return m_problem; }

private:
    Status parse(std::string_view text);

    std::map<std::string, std::string> m_entries;
    std::string m_problem;
};

} // namespace CFG
