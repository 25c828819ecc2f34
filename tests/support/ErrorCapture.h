#pragma once

#include <string>

namespace TestSupport {

// Sends everything written to the standard error stream (file descriptor 2) to a scratch file
// while the object lives; text() gives what was written so far.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::string text() const;

private:
    int m_saved = -1;
    std::string m_path;
};

} // namespace TestSupport
