#pragma once

#include <string>

namespace Tarvel {

// Starts the named sound effect with its configured gain and pitch, as every effect of the
// game is started.
void playGameSound(const std::string& effect);

} // namespace Tarvel
