#pragma once

#include <string>

namespace Util {

// Why the file at path cannot be read whole, in words that follow the file's name and a colon
// in a report: "no such file", "it is a directory", "not a regular file", "the file is empty"
// or the system's reason. Empty text when it is a regular file with something to read.
std::string fileProblem(const std::string& path);

// The system's text for an error number, starting in lower case to follow a colon ("no such
// file" for a missing one).
std::string systemReason(int error);

} // namespace Util
