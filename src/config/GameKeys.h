#pragma once

#include "CFG/KeyCatalog.h"

namespace Tarvel {

// Every key the game and its framework read from the global configuration: tarvel.cfg, an
// extra .cfg, the player's settings file and the command line's pairs and options, and the
// keys the program sets itself. Each once, with its form, range and units, whether a selector
// block may choose it, whether the settings file keeps it and what it means.
const CFG::KeyCatalog& gameKeys();

} // namespace Tarvel
