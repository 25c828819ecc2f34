#include "Files/TextFile.h"

#include "Util/FileProblem.h"

#include <cstdio>
#include <fstream>
#include <string_view>

namespace Files {

std::string TextFile::loadProblem(const std::string& fileName) {
    return Util::fileProblem(fileName);
}

std::streamoff TextFile::size(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::in | std::ios::binary | std::ios::ate);
    if (!in) {
        return 0;
    }
    const std::streamoff end = in.tellg();
    return end > 0 ? end : 0;
}

bool TextFile::load(const std::string& fileName, std::string& out, const std::string& lineEnd) {
    const std::streamoff fileSize = size(fileName);
    if (fileSize <= 0) {
        return false;
    }
    std::string raw;
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file) {
        return false;
    }
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        raw.append(buffer, got);
    }
    // A directory opens and reports a size but cannot be read.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || raw.empty()) {
        return false;
    }

    out.reserve(out.size() + raw.size());
    std::string_view rest(raw);
    while (!rest.empty()) {
        const auto lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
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
