/*
 * Formats configuration problems as "place: KEY: what", leaving out an unknown place or empty key,
 * and tells whether any problem is an error.
 */
#include "CFG/Problem.h"

#include <algorithm>

namespace CFG {

std::string Place::text() const {
    if (!source) {
        return {};
    }
    return line > 0 ? *source + ":" + std::to_string(line) : *source;
}

Place commandLinePlace() {
    static const auto l_commandLine = std::make_shared<const std::string>("the command line");
    return Place{l_commandLine, 0};
}

std::string Problem::text() const {
    std::string out = place.text();
    if (!out.empty()) {
        out += ": ";
    }
    if (!key.empty()) {
        out += key + ": ";
    }
    return out + what;
}

bool hasError(const Problems& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const Problem& problem) { return problem.isError(); });
}

} // namespace CFG
