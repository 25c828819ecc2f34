#pragma once

#include <memory>
#include <string>
#include <vector>

namespace CFG {

// Where an entry was written: a file and its line, or a place without lines ("the command
// line"). An entry the program added itself has no place.
struct Place {
    std::shared_ptr<const std::string> source;
    int line = 0;

    bool known() const { return source != nullptr; }
    // "file:line", the source alone when it has no lines, "" when unknown.
    std::string text() const;
};

// The place of a pair given on the command line.
Place commandLinePlace();

// One thing wrong with a configuration, said as "place: KEY: what is wrong (what is
// expected)". A warning leaves the run going; an error names a value the game cannot run with.
struct Problem {
    enum class Severity { WARNING, ERROR };

    Place place;
    std::string key;
    std::string what;
    Severity severity = Severity::ERROR;

    std::string text() const;
    bool isError() const { return severity == Severity::ERROR; }
};

using Problems = std::vector<Problem>;

// True when any of them is an error.
bool hasError(const Problems& problems);

} // namespace CFG
