/*
 * Makes a uniquely named directory under the system temporary path with mkdtemp and removes it
 * with all its contents on destruction; file and write build and fill paths inside it, while
 * dataPath and readFile reach fixture data and whole files.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace TestSupport {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvel-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the pattern is copied into a writable,
    // null-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    m_path = buffer.data();
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Removal errors go into the error code, so the destructor does not throw.
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::file(const std::string& name) const {
    return m_path + "/" + name;
}

std::string TempDir::write(const std::string& name, const std::string& contents) const {
    std::string path = file(name);
    // An existing file of that name is truncated, and a failed open is not reported.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    return path;
}

std::string dataPath(const std::string& relative) {
    return std::string(TARVEL_TEST_DATA) + "/" + relative;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace TestSupport
