#pragma once

// Shared by the fuzz targets: a failed expectation stops the run where libFuzzer sees it, and
// file readers get their input through a scratch file.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace FuzzSupport {

inline void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

inline void writeFile(const std::string& path, const void* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}

} // namespace FuzzSupport
