#pragma once

#include <string>

namespace Util {

// Writes the two-line fatal report to the standard error stream and aborts:
//   ABORT: Func:<signature> File:<path> Line: <number>
//   ABORT: <message>
[[noreturn]] void fatalReport(const char* signature, const char* file, int line,
                              const std::string& message);

// Stops the program on data it cannot go on with: a file or a value of the configuration, a
// game maker's mistake rather than a fault of the program. Writes "<program>: <message>" to the
// standard error stream and ends with exit status 1, without unwinding (it may be called deep
// inside a frame, with a window open).
[[noreturn]] void stopOnDataFault(const std::string& message);

} // namespace Util

// Stops the program on an error it cannot go on from, naming the function, file and line.
#define FATAL_ABORT(message) ::Util::fatalReport(__PRETTY_FUNCTION__, __FILE__, __LINE__, (message))
