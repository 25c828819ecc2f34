#include "rules/Cow.h"

#include "MathStuff/AxisRotation.h"

namespace Tarvel {

namespace {
constexpr unsigned long LOOK_DOWN_UPDATE_PERIOD = 60;
}

Cow::Cow(const ESAInfo& info, Game::TimerBase::TimerManager& clock)
    : ESA(info, clock), m_startCrashY(info.startCrashY), m_lookDownLimit(info.lookDownLimit),
      m_lookDownChangeMax(info.lookDownChangeMax),
      m_lookDownRate(0.0f, info.cowSlewRate, info.cowMinDiff, LOOK_DOWN_UPDATE_PERIOD, clock) {}

void Cow::onUpdate(long ms) {
    doUpdate(ms);
    if (!(m_orientation.position.y < m_startCrashY)) {
        return;
    }
    if (m_lookDownRate.realValue() == 0.0f) {
        // The dive begins (again): from now on the cow flies along its facing.
        m_lookDownRate.slewTo(m_lookDownChangeMax);
        setDirection(MathStuff::Vector3<float>(0.0f, 0.0f, 0.0f));
        m_diveSteps.restart(true);
        return;
    }
    // Steps follow game time, so the dive is as steep at any frame rate.
    for (int steps = m_diveSteps.advance(ms); steps > 0; --steps) {
        if (!pitchDown()) {
            break;
        }
    }
}

bool Cow::pitchDown() {
    const float pitch = MathStuff::asinDegrees(m_orientation.direction.y);
    if (pitch <= m_lookDownLimit) {
        return false;
    }
    MathStuff::Vector3<float> axis = crossProduct(m_orientation.up, m_orientation.direction);
    axis.normalise();
    const float turn = m_lookDownRate.slewValue();
    const MathStuff::Vector3<float> direction = m_orientation.direction;
    const MathStuff::Vector3<float> up = m_orientation.up;
    m_orientation.direction = MathStuff::rotateAboutAxis(m_orientation.direction, axis, turn);
    m_orientation.up = MathStuff::rotateAboutAxis(m_orientation.up, axis, turn);
    // A cow turned sideways pitches about a tilted axis and cannot point straight down: past
    // its steepest pitch the nose would come up again and the cow loop over, back into the
    // sky, maybe for ever. Past that point (or past straight down) it keeps the steepest
    // facing it had and dives along it.
    if (MathStuff::asinDegrees(m_orientation.direction.y) > pitch) {
        m_orientation.direction = direction;
        m_orientation.up = up;
        return false;
    }
    return true;
}

} // namespace Tarvel
