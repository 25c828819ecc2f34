#include "Game/FramePacer.h"

#include <algorithm>

namespace Game {

FramePacer::FramePacer(int maxRate, bool vsync, int refreshRate) {
    if (maxRate <= 0) {
        return;
    }
    m_period = 1.0 / maxRate;
    // A working swap interval holds the loop to the display's rate; without knowing that
    // rate, to the limit's.
    m_paceRate = std::max(refreshRate, maxRate);
    m_state = vsync ? State::MEASURING : State::LIMITING;
}

double FramePacer::frameShown(double now) {
    switch (m_state) {
    case State::FREE:
        return now;
    case State::MEASURING:
        if (m_measureStart < 0.0) {
            m_measureStart = now;
            return now;
        }
        ++m_measuredFrames;
        if (now - m_measureStart < MEASURE_SECONDS) {
            return now;
        }
        // A slow second (loading, a busy machine) proves nothing; the next one is measured.
        if (m_measuredFrames / (now - m_measureStart) <= m_paceRate * PACED_MARGIN) {
            m_measureStart = now;
            m_measuredFrames = 0;
            return now;
        }
        m_state = State::LIMITING;
        return now;
    case State::LIMITING:
        break;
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
