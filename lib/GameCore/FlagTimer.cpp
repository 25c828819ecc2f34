/*
 * Firing only raises the flag, which stays up until reset() is called.
 */
#include "GameCore/FlagTimer.h"

namespace Game {

void FlagTimer::fire() {
    m_fired = true;
}

} // namespace Game
