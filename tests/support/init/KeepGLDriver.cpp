// Linked into every test program (not through the support library, whose unreferenced
// objects the linker would leave out), so that windows opened by any test leave no driver
// memory for the leak checker to report.
#include "support/GLDriver.h"

namespace {

[[maybe_unused]] const bool g_glDriverKept = TestSupport::keepGLDriverLoaded();

} // namespace
