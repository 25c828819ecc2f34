#pragma once

#include <string>

namespace Util {

// Why the file at path cannot be read as a whole, in words for a message ("there is no such
// file", "it is a folder", "it is empty", ...); empty text when it is a regular file that
// opens for reading and holds at least one byte.
std::string fileProblem(const std::string& path);

} // namespace Util
