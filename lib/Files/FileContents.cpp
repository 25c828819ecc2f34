/*
 * Reads one regular file whole into memory, or records why it cannot. open is shared by check and
 * read: it opens without blocking, checks kind and size on the open descriptor and hands it back
 * through fd, which the caller wraps in Descriptor; read then fills a buffer of exactly the
 * checked size.
 */
#include "Files/FileContents.h"

#include "Util/FileProblem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace Files {

namespace {

// Closes its descriptor on every return path of check and read; a negative one, from a failed
// open, is skipped. It cannot be copied, so the descriptor is closed once.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

// No bytes and a size of 0, so data() is null and text() empty after any failure.
FileContents FileContents::failure(std::string problem, int error) {
    FileContents contents;
    contents.m_problem = std::move(problem);
    contents.m_error = error;
    return contents;
}

FileContents FileContents::open(const std::string& path, std::size_t maxBytes, Empty empty,
                                int& fd) {
    // Non-blocking: opening a pipe with no writer would otherwise wait for one.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, before building the message can change errno.
        const int error = errno;
        return failure(Util::systemReason(error), error);
    }
    // Checked on the open descriptor, so the name cannot be given to something else between
    // the check and the read.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        return failure(Util::systemReason(error), error);
    }
    if (S_ISDIR(info.st_mode)) {
        return failure("it is a directory", EISDIR);
    }
    // A negative size is refused as well, since it is cast to unsigned below.
    if (!S_ISREG(info.st_mode) || info.st_size < 0) {
        return failure("not a regular file");
    }
    const auto size = static_cast<unsigned long long>(info.st_size);
    // Example: with maxBytes 100, an empty file passes only with Empty::ACCEPTED, and a 101-byte
    // file is refused with a message naming 101 and 100.
    if (size == 0 && empty == Empty::REFUSED) {
        return failure("the file is empty");
    }
    if (size > maxBytes) {
        return failure("the file is " + std::to_string(size) + " bytes long, more than the " +
                       std::to_string(maxBytes) + " bytes allowed");
    }
    FileContents contents;
    contents.m_size = static_cast<std::size_t>(size);
    return contents;
}

std::string FileContents::check(const std::string& path, std::size_t maxBytes, Empty empty) {
    int fd = -1;
    const FileContents contents = open(path, maxBytes, empty, fd);
    const Descriptor file(fd);
    return contents.m_problem;
}

FileContents FileContents::read(const std::string& path, std::size_t maxBytes, Empty empty) {
    int fd = -1;
    FileContents contents = open(path, maxBytes, empty, fd);
    const Descriptor file(fd);
    if (!contents.ok()) {
        return contents;
    }
    // Not cleared first: every byte is read over.
    contents.m_bytes = std::make_unique_for_overwrite<unsigned char[]>(contents.m_size);
    unsigned char* dst = contents.m_bytes.get();
    std::size_t left = contents.m_size;
    while (left > 0) {
        // A read may return fewer bytes than asked, so the pointer and count advance until all are
        // in; EINTR retries, and 0 means the file shrank after fstat.
        const ssize_t got = ::read(fd, dst, left);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            return failure("read error: " + Util::systemReason(error), error);
        }
        if (got == 0) {
            return failure("the file got shorter while it was read");
        }
        dst += got;
        left -= static_cast<std::size_t>(got);
    }
    return contents;
}

} // namespace Files
