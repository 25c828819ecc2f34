/*
 * Points file descriptor 2 at a fresh mkstemp file while the object lives, then restores the saved
 * descriptor and deletes the file; every step flushes both the C and C++ error streams first.
 */
#include "support/ErrorCapture.h"

#include "support/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace TestSupport {

ErrorCapture::ErrorCapture() {
    char pattern[] = "/tmp/tarvel-stderr-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) {
        throw std::runtime_error("cannot make a file for the error stream");
    }
    m_path = pattern;
    // Flushing before dup2 keeps text buffered earlier out of the capture, and flushing in text
    // puts text buffered since into it.
    std::fflush(stderr);
    std::cerr.flush();
    m_saved = dup(2);
    dup2(fd, 2);
    close(fd);
}

ErrorCapture::~ErrorCapture() {
    std::fflush(stderr);
    std::cerr.flush();
    dup2(m_saved, 2);
    close(m_saved);
    std::remove(m_path.c_str());
}

std::string ErrorCapture::text() const {
    std::fflush(stderr);
    std::cerr.flush();
    return readFile(m_path);
}

} // namespace TestSupport
