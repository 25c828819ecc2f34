#include "Files/ReplaceFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Files {

namespace {

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The mode the new file gets: that of the file it replaces, or what a plain new file would
// get. mkstemp alone would leave the player's file readable by its owner only.
mode_t modeFor(const std::string& fileName) {
    struct stat old {};
    if (::stat(fileName.c_str(), &old) == 0) {
        return old.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the folders of the path that do not exist yet, each 0700; the problem, or empty.
std::string makeFolders(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return {};
    }
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) {
            continue;
        }
        const int error = errno;
        struct stat info {};
        if (::stat(made.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            return "can't make the folder " + made.string() + ": " + std::strerror(error);
        }
    }
    return {};
}

} // namespace

std::string replaceFile(const std::string& fileName, const std::string& text) {
    if (std::string problem = makeFolders(std::filesystem::path(fileName).parent_path());
        !problem.empty()) {
        return problem;
    }
    std::string tempName = fileName + ".XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        return std::string("can't create a file beside it: ") + std::strerror(errno);
    }
    // A mode that cannot be set only leaves the file private; it is not worth losing the save.
    (void)::fchmod(fd, modeFor(fileName));
    errno = 0;
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const int writeError = errno;
    written = ::close(fd) == 0 && written;
    std::string problem;
    if (!written) {
        problem = std::string("can't write it: ") + std::strerror(writeError ? writeError : errno);
    } else if (std::rename(tempName.c_str(), fileName.c_str()) != 0) {
        problem = std::string("can't replace it: ") + std::strerror(errno);
    }
    if (!problem.empty()) {
        ::unlink(tempName.c_str());
    }
    return problem;
}

} // namespace Files
