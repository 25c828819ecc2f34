#include "Util/FileProblem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace Util {

namespace {

std::string unreadable(int error) {
    return std::string("it cannot be opened for reading (") + std::strerror(error) + ")";
}

} // namespace

std::string fileProblem(const std::string& path) {
    if (path.empty()) {
        return "no file is named";
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        const int error = errno;
        return error == ENOENT || error == ENOTDIR ? "there is no such file" : unreadable(error);
    }
    if (S_ISDIR(info.st_mode)) {
        return "it is a folder";
    }
    if (!S_ISREG(info.st_mode)) {
        return "it is not a regular file";
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return unreadable(errno);
    }
    std::fclose(file);
    if (info.st_size == 0) {
        return "it is empty";
    }
    return {};
}

} // namespace Util
