/*
 * Turns a path into the reason it cannot be read whole. stat checks existence, type and size
 * before an open tests that the file may be read.
 */
#include "Util/FileProblem.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Util {

std::string systemReason(int error) {
    // A missing file gets fixed words instead of the system's text.
    if (error == ENOENT) {
        return "no such file";
    }
    std::string text = std::strerror(error);
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string fileProblem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return systemReason(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return "it is a directory";
    }
    if (!S_ISREG(info.st_mode)) {
        return "not a regular file";
    }
    if (info.st_size == 0) {
        return "the file is empty";
    }
    // Opening read-only proves the file may be read; the descriptor is only a test and is closed
    // at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return systemReason(errno);
    }
    ::close(fd);
    return {};
}

} // namespace Util
