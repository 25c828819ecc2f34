#include "Util/Fatal.h"

#include <cstdio>
#include <cstdlib>

namespace Util {

void fatalReport(const char* signature, const char* file, int line, const std::string& message) {
    std::fprintf(stderr, "ABORT: Func:%s File:%s Line: %d\nABORT: %s\n", signature, file, line,
                 message.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace Util
