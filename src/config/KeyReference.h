#pragma once

#include <string>

namespace CFG {
class Info;
}

namespace Tarvel {

// The key reference, docs/keys.md, as markdown made from the declarations: every key of the
// game's configuration (config/GameKeys) with its meaning, its form with an example, its range
// and units, its value in the shipped configuration (for a key a selector block chooses, the
// selector and every case) and whether the settings file keeps it; then the keys of the other
// files the game reads (config/Formats). shipped: the shipped tarvel.cfg, read on its own.
std::string keyReference(const CFG::Info& shipped);

} // namespace Tarvel
