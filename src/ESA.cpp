/*
 * Implements the shared base of flying objects that can explode: each pass moves them, and an
 * explosion grows the radius to a maximum, shrinks it to a minimum, then marks the object for
 * deletion. explode starts the growth, doUpdate switches to shrinking once the radius stops
 * changing, and getScale reports the radius instead of the fixed scale while exploding.
 */
#include "ESA.h"

namespace Tarvel {

namespace {
// The radius before any explosion: it does not move, but its slewing is set up all the same.
constexpr float INITIAL_RADIUS_RATE = 1.0f;
constexpr float INITIAL_RADIUS_MIN_DIFF = 1.0f;
constexpr unsigned long RADIUS_UPDATE_PERIOD = 60;
} // namespace

ESA::ESA(const ESAInfo& info)
    : scale(info.scale),
      radius(info.radius, INITIAL_RADIUS_RATE, INITIAL_RADIUS_MIN_DIFF, RADIUS_UPDATE_PERIOD),
      explodeIncRate(info.explodeIncRate), explodeDecRate(info.explodeDecRate),
      explodeMax(info.explodeMax), explodeMin(info.explodeMin) {}

ESA::~ESA() = default;

bool ESA::getDeleteMe() const {
    return deleteMe;
}

float ESA::getScale() const {
    return isExploding() ? radius.slewValue() : scale;
}

float ESA::getRadius() const {
    return radius.slewValue();
}

void ESA::explode(State newState) {
    // A second explosion is ignored, so the state given by the first one stays.
    if (isExploding()) {
        return;
    }
    state = newState;
    setDirection(MathStuff::Vector3<float>(0.0f, 0.0f, 0.0f));
    setSpeed(0.0f);
    radius.slewTo(explodeMax, explodeIncRate);
}

bool ESA::isExploding() const {
    return state != NOT_EXPLODING;
}

ESA::State ESA::getState() const {
    return state;
}

void ESA::setDirection(const MathStuff::Vector3<float>& newDirection) {
    direction = newDirection;
}

void ESA::setSpeed(const float& newSpeed) {
    speed = newSpeed;
}

void ESA::doUpdate(long ms) {
    // The direction vector acts as a velocity per second; only a zero vector moves the object
    // along its facing at speed, so 500 ms at speed 4 moves it 2 units.
    const float t = static_cast<float>(ms) / 1000.0f;
    orientation.position += direction * t;
    if (direction.x == 0.0f && direction.y == 0.0f && direction.z == 0.0f) {
        orientation.position += orientation.direction * (speed * t);
    }
    if (isExploding()) {
        // Grown to its full size: shrink back.
        if (!radius.isChanging()) {
            radius.revSlewTo(explodeMin, explodeDecRate);
        }
        // Once the radius is at or below explodeMin, deleteMe is set, and ESAList deletes the
        // object on its next purge.
        if (explodeMin >= radius.slewValue()) {
            deleteMe = true;
        }
    }
}

} // namespace Tarvel
