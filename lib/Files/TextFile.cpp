/*
 * Loads text files through FileContents, rewriting their line ends, with one size limit for both
 * load and loadProblem.
 */
#include "Files/TextFile.h"

#include "Files/FileContents.h"

#include <string_view>

namespace Files {

std::string TextFile::loadProblem(const std::string& fileName) {
    return FileContents::check(fileName, MAX_BYTES);
}

bool TextFile::load(const std::string& fileName, std::string& out, const std::string& lineEnd) {
    const FileContents file = FileContents::read(fileName, MAX_BYTES);
    if (!file.ok()) {
        return false;
    }
    std::string_view rest = file.text();
    out.reserve(out.size() + rest.size());
    while (!rest.empty()) {
        const auto lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        // Only a \r directly before a \n is dropped; a last line without \n keeps its \r. Example:
        // "a\r\n\r\nb" with lineEnd " " appends "a \nb ".
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        out.append(line);
        out.append(line.empty() ? std::string_view("\n") : std::string_view(lineEnd));
        if (lf == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(lf + 1);
    }
    return true;
}

} // namespace Files
