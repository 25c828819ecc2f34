/*
 * Adds ms×60 to the leftover and pays out whole steps of 1000: advance(25) from 0 gives 1 step and
 * leaves 500.
 */
#include "rules/StepClock.h"

namespace Tarvel {

void StepClock::restart(bool stepNow) {
    m_left = stepNow ? STEP : 0;
}

int StepClock::advance(long ms) {
    if (ms > 0) {
        m_left += ms * STEPS_PER_SECOND;
    }
    const long steps = m_left / STEP;
    m_left -= steps * STEP;
    return static_cast<int>(steps);
}

} // namespace Tarvel
