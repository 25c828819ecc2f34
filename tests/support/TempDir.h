#pragma once

#include <string>

namespace TestSupport {

// A fresh directory under the system's temporary folder, removed with everything in it
// when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // Path of a file inside the directory.
    std::string file(const std::string& name) const;
    // Writes the bytes to a file inside the directory and returns its path.
    std::string write(const std::string& name, const std::string& contents) const;

private:
    std::string m_path;
};

// Path of a fixture below tests/data.
std::string dataPath(const std::string& relative);

// The bytes of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

} // namespace TestSupport
