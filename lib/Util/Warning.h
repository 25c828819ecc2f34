#pragma once

#include <string>

namespace Util {

// Writes "WARNING: <message>" as one line on the standard error stream, the first time the
// message is given in a run. A failure met again at every request (a material asked for each
// frame, a sound played at every hit) is so reported once, and the game goes on.
void warnOnce(const std::string& message);

} // namespace Util
