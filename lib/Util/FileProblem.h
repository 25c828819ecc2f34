#pragma once

#include <string>

namespace Util {

// Why the file at path cannot be read as a whole, in words for a message ("the file does not
// exist", "it is a folder, not a file", "the file is empty", ...); empty text when it is a
// regular file that opens for reading and holds at least one byte.
std::string fileProblem(const std::string& path);

} // namespace Util
