#include "config/KeyLog.h"

#include "CFG/Global.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace Tarvel {

namespace {

// What one process has recorded. The watcher owns it, so it lives as long as the global
// configuration that calls the watcher, through the program's exit.
struct KeyRecord {
    std::string path;
    std::mutex mutex;
    std::set<std::string> recorded;

    void read(const std::string& key) {
        const std::lock_guard lock(mutex);
        if (!recorded.insert(key).second) {
            return;
        }
        // Opened for each new key: few keys are new, and nothing waits in a buffer for an
        // exit that may not come.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0) {
            return;
        }
        const std::string line = key + "\n";
        std::size_t written = 0;
        while (written < line.size()) {
            const ssize_t now = ::write(fd, line.data() + written, line.size() - written);
            if (now < 0 && errno == EINTR) {
                continue;
            }
            if (now <= 0) {
                break;
            }
            written += static_cast<std::size_t>(now);
        }
        ::close(fd);
    }
};

} // namespace

bool startKeyLog() {
    const char* folder = std::getenv(KEY_LOG_VARIABLE);
    if (folder == nullptr || *folder == '\0') {
        return false;
    }
    auto record = std::make_shared<KeyRecord>();
    record->path = std::string(folder) + "/" + program_invocation_short_name + "." +
                   std::to_string(::getpid()) + ".keys";
    CFG::setReadLog([record](const std::string& key) { record->read(key); });
    return true;
}

} // namespace Tarvel
