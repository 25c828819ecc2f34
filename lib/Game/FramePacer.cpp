#include "Game/FramePacer.h"

#include <algorithm>

namespace Game {

FramePacer::FramePacer(int maxRate, bool vsync, int refreshRate)
    : m_refreshRate(refreshRate), m_swapTrusted(vsync) {
    setMaxRate(maxRate);
}

void FramePacer::setMaxRate(int maxRate) {
    m_period = maxRate > 0 ? 1.0 / maxRate : 0.0;
    m_next = -1.0;
    m_measureStart = -1.0;
    m_measuredFrames = 0;
}

double FramePacer::paceRate() const {
    // A working swap interval holds the loop to the display's rate; without knowing that
    // rate, to the limit's.
    return m_refreshRate > 0 ? m_refreshRate : 1.0 / m_period;
}

double FramePacer::frameShown(double now) {
    if (m_period <= 0.0) {
        return now;
    }
    if (m_swapTrusted) {
        if (m_measureStart < 0.0) {
            m_measureStart = now;
            return now;
        }
        ++m_measuredFrames;
        if (now - m_measureStart < MEASURE_SECONDS) {
            return now;
        }
        // A slow second (loading, a busy machine) proves nothing; the next one is measured.
        m_swapTrusted = m_measuredFrames / (now - m_measureStart) <= paceRate() * PACED_MARGIN;
        m_measureStart = now;
        m_measuredFrames = 0;
        return now;
    }
    // Frames start a period apart, so that the time lost waking up late is made up by the
    // next frames; a loop that has fallen more than a frame behind (a slow frame, a pause of
    // the process) starts afresh instead of rushing to catch up.
    m_next = m_next < 0.0 ? now + m_period : m_next + m_period;
    if (m_next < now - m_period) {
        m_next = now;
    }
    return std::max(m_next, now);
}

} // namespace Game
