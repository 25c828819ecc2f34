#include "Files/ReplaceFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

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

// The links a chain may have, as the kernel allows when it follows them itself.
constexpr int MAX_LINKS = 40;

// What the name stands for once the links that lead from it are followed: the file that is
// read through it, and so the one to replace (replacing the link would cut it off from its
// file, which dotfile managers keep elsewhere). A link's relative target is taken from the
// link's folder. A name that is no link, or leads nowhere yet, stands for itself. The
// problem, or empty.
std::string followLinks(const std::string& fileName, std::filesystem::path& target) {
    std::filesystem::path path = fileName;
    std::string chain = fileName;
    std::set<std::pair<dev_t, ino_t>> seen;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = path;
            return {};
        }
        if (!seen.insert({info.st_dev, info.st_ino}).second) {
            return "its links go round in a loop (" + chain + ")";
        }
        if (links == MAX_LINKS) {
            return "more than " + std::to_string(MAX_LINKS) + " links lead from it to a file";
        }
        std::error_code error;
        std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) {
            return "can't read the link " + path.string() + ": " + error.message();
        }
        if (next.is_relative()) {
            next = path.parent_path() / next;
        }
        path = next;
        chain += " -> " + path.string();
    }
}

// A file that is there and that its owner has made read-only, or that this user may not
// write, is left as it is: the mode bits are asked too, as access says yes to root.
bool isReadOnly(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    return (info.st_mode & 0222) == 0 ||
           (::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS));
}

} // namespace

std::string replaceFile(const std::string& fileName, const std::string& text) {
    std::filesystem::path file;
    if (std::string problem = followLinks(fileName, file); !problem.empty()) {
        return problem;
    }
    if (isReadOnly(file)) {
        return file == fileName ? "it is read-only"
                                : "the file it links to, " + file.string() + ", is read-only";
    }
    if (std::string problem = makeFolders(file.parent_path()); !problem.empty()) {
        return problem;
    }
    // Beside the file itself, so the rename stays within its file system.
    std::string tempName = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        return std::string("can't create a file beside it: ") + std::strerror(errno);
    }
    // A mode that cannot be set only leaves the file private; it is not worth losing the save.
    (void)::fchmod(fd, modeFor(file.string()));
    errno = 0;
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const int writeError = errno;
    written = ::close(fd) == 0 && written;
    std::string problem;
    if (!written) {
        problem = std::string("can't write it: ") + std::strerror(writeError ? writeError : errno);
    } else if (std::rename(tempName.c_str(), file.c_str()) != 0) {
        problem = std::string("can't replace it: ") + std::strerror(errno);
    }
    if (!problem.empty()) {
        ::unlink(tempName.c_str());
    }
    return problem;
}

} // namespace Files
