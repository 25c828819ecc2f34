#include "Util/Warning.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace Util {

namespace {
// Past this many distinct messages the rest go unreported rather than filling memory.
constexpr std::size_t MAX_WARNINGS = 1000;
} // namespace

void warnOnce(const std::string& message) {
    static std::mutex l_mutex;
    static std::set<std::string> l_given;
    const std::lock_guard<std::mutex> lock(l_mutex);
    if (l_given.size() >= MAX_WARNINGS || !l_given.insert(message).second) {
        return;
    }
    std::fprintf(stderr, "WARNING: %s\n", message.c_str());
    std::fflush(stderr);
}

} // namespace Util
