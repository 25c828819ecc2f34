#pragma once

#include <cstddef>
#include <string>

namespace Files {

class TextFile {
public:
    // The largest text file read; configuration files and shaders are far smaller.
    static constexpr std::size_t MAX_BYTES = 16u << 20;

    // Appends the file's lines to out, each followed by lineEnd (an empty line by "\n").
    // Carriage-return/line-feed pairs read as one line feed; a last line without a line
    // feed counts as a line. Returns false, leaving out unchanged, when the file cannot be
    // read, is empty or is larger than MAX_BYTES.
    static bool load(const std::string& fileName, std::string& out, const std::string& lineEnd);

    // Why load would fail, in words that follow a file name and a colon in a report: "no such
    // file", "it is a directory", "not a regular file", "the file is empty", that it is too
    // large, or the system's reason. Empty text when the file can be read.
    static std::string loadProblem(const std::string& fileName);
};

} // namespace Files
