#pragma once

#include <string>

namespace TestSupport {

// Mesa's software driver keeps a little memory for the whole run and is unloaded when the
// last window goes, before the leak checker looks; the checker then cannot tell whose memory
// it was and reports it. Loaded once more and never unloaded, the driver keeps that memory
// reachable. Every test program does this before main; true when the driver was found.
bool keepGLDriverLoaded();

// The LD_PRELOAD value that does the same for a sanitized program this test starts: the
// sanitizer's runtime (which has to come first) and the driver. Empty when this program is
// not sanitized or the driver is not there.
std::string childPreload();

} // namespace TestSupport
