#include "CFG/WrittenEntries.h"

#include "CFG/Info.h"
#include "Files/FileContents.h"
#include "Files/TextFile.h"
#include "Util/StringUtils.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace CFG {

namespace {

// Whether a line can be the end of a block with this selector name: the line would otherwise
// be empty, a comment, an entry or the head of a block.
bool canEndBlock(const std::string& name) {
    return !name.empty() && name.front() != '#' &&
           name.find(KEY_VALUE_SEPARATOR) == std::string::npos &&
           name.find(SELECTOR_SEPARATOR) == std::string::npos;
}

// The raw lines from first to last, each ended by a line feed.
std::string joined(const std::vector<std::string_view>& lines, std::size_t first,
                   std::size_t last) {
    std::string text;
    for (std::size_t i = first; i <= last; ++i) {
        text.append(lines[i]).append("\n");
    }
    return text;
}

} // namespace

WrittenEntries::Status WrittenEntries::read(const std::string& fileName) {
    m_entries.clear();
    m_problem.clear();
    // As large a file as Info reads, since the two must agree on what a file holds.
    const Files::FileContents file = Files::FileContents::read(
        fileName, Files::TextFile::MAX_BYTES, Files::FileContents::Empty::ACCEPTED);
    if (file.error() == ENOENT) {
        return Status::NONE;
    }
    if (!file.ok()) {
        m_problem = file.error() != 0 ? std::strerror(file.error()) : file.problem();
        return Status::UNREADABLE;
    }
    return file.size() == 0 ? Status::NONE : parse(file.text());
}

// The same walk over the lines as Info's parser: blank lines and comments are skipped, a line
// with "==" is an entry (a quoted value runs on to the first line that ends with a quote), a
// line with "??" opens a selector block, closed by the line that equals its selector name.
WrittenEntries::Status WrittenEntries::parse(std::string_view text) {
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto lf = rest.find('\n');
        lines.push_back(rest.substr(0, lf));
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
    }

    // The selector names of the open blocks, innermost last, and where the outermost began.
    std::vector<std::string> open;
    std::string blockKey;
    std::size_t blockStart = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Util::trim(lines[i]);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (const auto sep = line.find(KEY_VALUE_SEPARATOR); sep != std::string::npos) {
            const std::string key = Util::trim(std::string_view(line).substr(0, sep));
            const std::size_t start = i;
            if (opensQuote(
                    Util::trim(std::string_view(line).substr(sep + KEY_VALUE_SEPARATOR.size())))) {
                std::string next;
                do {
                    if (++i == lines.size()) {
                        m_problem = "the quoted value of " + key + " is not closed";
                        return Status::MALFORMED;
                    }
                    next = Util::trim(lines[i]);
                } while (next.empty() || next.back() != '"');
            }
            if (open.empty()) {
                m_entries[key] = joined(lines, start, i);
            }
        } else if (const auto sel = line.find(SELECTOR_SEPARATOR); sel != std::string::npos) {
            if (open.size() + 1 >= MAX_BLOCK_DEPTH) {
                m_problem = "selector blocks nest too deep at line " + std::to_string(i + 1);
                return Status::MALFORMED;
            }
            if (open.empty()) {
                blockKey = Util::trim(std::string_view(line).substr(0, sel));
                blockStart = i;
            }
            open.push_back(
                Util::trim(std::string_view(line).substr(sel + SELECTOR_SEPARATOR.size())));
        } else if (!open.empty() && line == open.back()) {
            open.pop_back();
            if (open.empty()) {
                m_entries[blockKey] = joined(lines, blockStart, i);
            }
        } else if (open.empty() && line == END_OF_FILE_MARKER) {
            break;
        } else {
            m_problem = "line " + std::to_string(i + 1) + " is neither an entry nor a comment";
            return Status::MALFORMED;
        }
    }
    // A block still open at the end is closed there; its end lines are added so that what
    // follows it in a rewritten file stays outside it. A selector name that no line can match
    // would take in everything after it.
    if (!open.empty()) {
        std::string block = joined(lines, blockStart, lines.size() - 1);
        for (auto name = open.rbegin(); name != open.rend(); ++name) {
            if (!canEndBlock(*name)) {
                m_problem = "the selector block of " + blockKey + " never ends";
                return Status::MALFORMED;
            }
            block += *name + "\n";
        }
        m_entries[blockKey] = block;
    }
    return Status::READ;
}

} // namespace CFG
