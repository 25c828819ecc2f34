// Linked into every test program but the configuration store's own (whose keys are made up for
// its tests): with TARVEL_KEY_LOG set, each test process records the keys it reads from the
// global configuration, as the programs do.
#include "config/KeyLog.h"

namespace {

[[maybe_unused]] const bool g_keyLog = Tarvel::startKeyLog();

} // namespace
