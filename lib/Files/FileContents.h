#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Files {

// The whole of one regular file in memory, or why it could not be read. Every file reader
// goes through it, so they all refuse the same things in the same words.
class FileContents {
public:
    enum class Empty { REFUSED, ACCEPTED };

    // Reads the regular file at path whole. A file of more than maxBytes is refused before
    // anything is read, an empty one unless empty is ACCEPTED. The file is opened without
    // blocking and checked once open, so a pipe or device under the name is refused, never
    // waited on.
    static FileContents read(const std::string& path, std::size_t maxBytes,
                             Empty empty = Empty::REFUSED);

    // The problem read would have with the file, found without reading it; empty when none.
    static std::string check(const std::string& path, std::size_t maxBytes,
                             Empty empty = Empty::REFUSED);

    bool ok() const { return m_problem.empty(); }
    // Why the file was not read, in words that follow its name and a colon in a report: "no
    // such file", "it is a directory", "not a regular file", "the file is empty", that it is
    // larger than allowed, or the system's reason. Empty when it was read.
    const std::string& problem() const { return m_problem; }
    // The system's error number behind the problem (EISDIR for a directory); 0 when the
    // problem is the file's kind or size, or there is none.
    int error() const { return m_error; }

    // Nothing after a failure.
    const unsigned char* data() const { return m_bytes.get(); }
    std::size_t size() const { return m_size; }
    std::string_view text() const { return {reinterpret_cast<const char*>(m_bytes.get()), m_size}; }

private:
    FileContents() = default;
    static FileContents failure(std::string problem, int error = 0);
    // Opens the file into fd (which the caller closes) and checks its kind and size; on
    // success the result holds the size, not yet the bytes.
    static FileContents open(const std::string& path, std::size_t maxBytes, Empty empty, int& fd);

    std::unique_ptr<unsigned char[]> m_bytes;
    std::size_t m_size = 0;
    std::string m_problem;
    int m_error = 0;
};

} // namespace Files
