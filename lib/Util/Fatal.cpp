/*
 * Ends the program on an unrecoverable error: fatalReport aborts after a located report, and
 * stopOnDataFault exits with status 1.
 */
#include "Util/Fatal.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace Util {

void fatalReport(const char* signature, const char* file, int line, const std::string& message) {
    std::fprintf(stderr, "ABORT: Func:%s File:%s Line: %d\nABORT: %s\n", signature, file, line,
                 message.c_str());
    std::fflush(stderr);
    std::abort();
}

void stopOnDataFault(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    // std::_Exit flushes no stdio buffers, so pending standard output is written out here first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace Util
