/*
 * Gives cows and badgers their shared movement and explosion; subclasses call doUpdate from
 * onUpdate each pass. While the object explodes, its radius grows towards explodeMax, then shrinks
 * towards explodeMin, and then it sets the flag that ESAList::purge deletes on.
 */
#include "rules/ESA.h"

namespace Tarvel {

namespace {
// The radius before any explosion: it does not move, but its slewing is set up all the same.
constexpr float INITIAL_RADIUS_RATE = 1.0f;
constexpr float INITIAL_RADIUS_MIN_DIFF = 1.0f;
constexpr unsigned long RADIUS_UPDATE_PERIOD = 60;
} // namespace

ESA::ESA(const ESAInfo& info, Game::TimerBase::TimerManager& clock)
    : m_scale(info.scale), m_radius(info.radius, INITIAL_RADIUS_RATE, INITIAL_RADIUS_MIN_DIFF,
                                    RADIUS_UPDATE_PERIOD, clock),
      m_explodeIncRate(info.explodeIncRate), m_explodeDecRate(info.explodeDecRate),
      m_explodeMax(info.explodeMax), m_explodeMin(info.explodeMin) {}

ESA::~ESA() = default;

bool ESA::getDeleteMe() const {
    return m_deleteMe;
}

float ESA::getScale() const {
    return isExploding() ? m_radius.slewValue() : m_scale;
}

float ESA::getRadius() const {
    return m_radius.slewValue();
}

void ESA::explode(State newState) {
    if (isExploding()) {
        return;
    }
    m_state = newState;
    setDirection(MathStuff::Vector3<float>(0.0f, 0.0f, 0.0f));
    setSpeed(0.0f);
    // The radius grows from its current value at explodeIncRate. A later call returns early, so
    // the first state and growth stand.
    m_radius.slewTo(m_explodeMax, m_explodeIncRate);
}

bool ESA::isExploding() const {
    return m_state != NOT_EXPLODING;
}

ESA::State ESA::getState() const {
    return m_state;
}

void ESA::setDirection(const MathStuff::Vector3<float>& newDirection) {
    m_direction = newDirection;
}

void ESA::setSpeed(const float& newSpeed) {
    m_speed = newSpeed;
}

void ESA::doUpdate(long ms) {
    const float t = static_cast<float>(ms) / 1000.0f;
    m_orientation.position += m_direction * t;
    // A zero velocity, as set by explode and by a diving cow, means flying along the facing at
    // m_speed. Explode also zeroes the speed, so an exploding object stays where it is.
    if (m_direction.x == 0.0f && m_direction.y == 0.0f && m_direction.z == 0.0f) {
        m_orientation.position += m_orientation.direction * (m_speed * t);
    }
    if (isExploding()) {
        // Grown to its full size: shrink back.
        if (!m_radius.isChanging()) {
            m_radius.revSlewTo(m_explodeMin, m_explodeDecRate);
        }
        // Once the radius is down to explodeMin, the object is flagged, and the list deletes it at
        // its next purge.
        if (m_explodeMin >= m_radius.slewValue()) {
            m_deleteMe = true;
        }
    }
}

} // namespace Tarvel
