// Linked into every test program (not through the support library, whose unreferenced
// objects the linker would leave out), so that windows opened by any test leave no driver
// memory for the leak checker to report.
#include "support/GLDriver.h"

namespace {

[[maybe_unused]] const bool g_glDriverKept = TestSupport::keepGLDriverLoaded();

} // namespace

// Read by AddressSanitizer before main; ASAN_OPTIONS adds to it. GCC 12's runtime can take a
// dynamic thread-local block of the driver's LLVM for an old glibc's layout and read a range
// that is not there, which crashes the leak checker's tracer at exit; without the interceptor
// that block is not recorded at all (scripts/test says more).
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
