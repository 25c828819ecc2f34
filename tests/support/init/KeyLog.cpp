// Linked into the game's test programs (not the framework's, whose tests make up their keys):
// with TARVEL_KEY_LOG set, each test process records the keys it reads from the global
// configuration, as the programs do.
#include "config/KeyLog.h"

namespace {

[[maybe_unused]] const bool g_keyLog = Tarvel::startKeyLog();

} // namespace
