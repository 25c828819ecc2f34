/*
 * Runs the player's cannon. Configuration keys set its turn limits, step, badger speed and flight
 * time at construction, and the event bus delivers fire and turn commands to handleEvent while the
 * controls are on. onUpdate counts down the empty flash and turns a held direction by the steps a
 * step clock hands out. A repeating timer on the given clock sweeps the angle between the limits.
 * fire spends ammunition, builds a badger on the same clock at the barrel and hands it to the
 * world, while getCowPos places cows as far out as a badger flies in its alive time.
 */
#include "rules/Player.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/I_Event.h"
#include "GameCore/GHUtil.h"
#include "MathStuff/AxisRotation.h"
#include "rules/Badger.h"
#include "rules/GameSound.h"
#include "rules/GameWorld.h"
#include "rules/MyEventType.h"

#include <algorithm>
#include <limits>

namespace Tarvel {

namespace {

// Raises the facing (and up) by the look-up angle: a positive turn about up x facing points
// the nose down.
void pitchUp(MathStuff::Orientation<float>& o, float lookUp) {
    // Facing and up turn by the same angle about one axis, so the pair keeps its relation to each
    // other.
    MathStuff::Vector3<float> axis = crossProduct(o.up, o.direction);
    axis.normalise();
    o.direction = MathStuff::rotateAboutAxis(o.direction, axis, -lookUp);
    o.up = MathStuff::rotateAboutAxis(o.up, axis, -lookUp);
}

} // namespace

// The base orientation copies the configured one before any turn, so getCowPos never moves with
// the cannon's angle.
Player::Player(GameWorld* gameWorld, Game::TimerBase::TimerManager& clock)
    : GameHelper::Spatial(GameHelper::GHUtil::getOrientationFromCfg("PLAYER")), m_world(gameWorld),
      m_clock(&clock), m_baseOrientation(m_orientation),
      m_autoRotateTimer(this, &Player::autoRotateTimerFired, clock) {
    CFG::InfoParser& cfg = CFG::parser();
    m_minAngle = cfg.getNumber<float>("PLAYER_MIN_ANGLE");
    m_maxAngle = cfg.getNumber<float>("PLAYER_MAX_ANGLE");
    m_turnAngle = cfg.getNumber<float>("PLAYER_TURN_ANGLE");
    m_bulletSpeed = cfg.getNumber<float>("PLAYER_BULLET_SPEED");
    m_lookUp = cfg.getNumber<float>("PLAYER_LOOK_UP");
    m_badgerAliveTime = cfg.getNumber<unsigned long>("BADGER_ALIVE_TIME");
    m_autoRotateDelay = cfg.getNumber<unsigned long>("AUTO_ROTATE_DELAY");
    // Started here, so the sweep timer runs from construction on; autoRotateTimerFired itself
    // skips the step while the controls are off.
    m_autoRotateTimer.start(m_autoRotateDelay, m_autoRotateDelay);
    m_ammo = cfg.getNumber<int>("PLAYER_START_AMMO");
    EVT::EventBus& bus = EVT::EventBus::instance();
    // Seven command types reach this consumer; the destructor removes it from the bus, so no event
    // reaches a deleted cannon.
    for (int type : {ET_FIRE, ET_TURN_CW, ET_TURN_CCW, ET_START_TURN_CW, ET_START_TURN_CCW,
                     ET_STOP_TURN_CW, ET_STOP_TURN_CCW}) {
        bus.addConsumer(type, this);
    }
}

Player::~Player() {
    EVT::EventBus::instance().removeConsumer(this);
}

void Player::handleEvent(EVT::I_Event* event) {
    // With the controls off, commands are dropped rather than kept, so nothing pressed meanwhile
    // acts later.
    if (!m_controlsOn) {
        return;
    }
    switch (event->type) {
    case ET_FIRE:
        fire();
        break;
    case ET_TURN_CW:
        rotateCW();
        break;
    case ET_TURN_CCW:
        rotateCCW();
        break;
    case ET_START_TURN_CW:
    case ET_START_TURN_CCW:
        // Turning the other way while a turn is held keeps its pace.
        if (!m_turning) {
            m_turnSteps.restart(true);
        }
        // The last start decides the direction, and m_turnCW is shared with the sweep, so it also
        // sets which way the sweep goes on.
        m_turnCW = event->type == ET_START_TURN_CW;
        m_turning = true;
        break;
    case ET_STOP_TURN_CW:
    case ET_STOP_TURN_CCW:
        // Either stop ends the turn, whichever way is held: start CW, start CCW, stop CW leaves
        // the cannon still.
        m_turning = false;
        break;
    default:
        break;
    }
}

void Player::onUpdate(long ms) {
    // A negative pass counts as 0 and the flash never drops below 0: 400 left after a 16 ms pass
    // becomes 384.
    m_emptyFlash = std::max(0L, m_emptyFlash - std::max(ms, 0L));
    if (!m_turning) {
        return;
    }
    // As fast at any frame rate: the steps follow game time, not passes.
    for (int steps = m_turnSteps.advance(ms); steps > 0; --steps) {
        const float before = m_angle;
        if (m_turnCW) {
            rotateCW();
        } else {
            rotateCCW();
        }
        // Once rotateCW or rotateCCW clamps the angle, further steps in this pass would change
        // nothing.
        if (m_angle == before) {
            break; // at the limit
        }
    }
}

void Player::reset() {
    m_ammo = CFG::parser().getNumber<int>("PLAYER_START_AMMO");
    // The shot count starts over with the ammunition.
    m_shotsFired = 0;
}

void Player::incAmmo(int n) {
    // Kept within int: the configuration bounds the ammunition, a long game does not.
    const long long ammo = static_cast<long long>(m_ammo) + n;
    // A sum past the int range sticks at the range's end instead of wrapping: int max plus 5 stays
    // int max.
    m_ammo = static_cast<int>(std::clamp<long long>(ammo, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

void Player::rotateCW() {
    // Clamped, so the angle never passes minAngle; at the limit a step leaves it unchanged, which
    // onUpdate and the sweep detect.
    m_angle = std::max(m_angle - m_turnAngle, m_minAngle);
}

void Player::rotateCCW() {
    m_angle = std::min(m_angle + m_turnAngle, m_maxAngle);
}

// With limits -30 and 30 and a step of 10, a clockwise sweep from 0 goes to -10, -20, -30, then
// turns back to -20.
void Player::autoRotateTimerFired(Game::Timer<Player>*) {
    if (!m_controlsOn) {
        return;
    }
    if (m_turnCW) {
        rotateCW();
        if (m_angle == m_minAngle) {
            m_turnCW = false;
        }
    } else {
        rotateCCW();
        if (m_angle == m_maxAngle) {
            m_turnCW = true;
        }
    }
}

MathStuff::Orientation<float> Player::getBarrelOrientation() const {
    return getBarrelOrientationAt(m_angle);
}

MathStuff::Orientation<float> Player::getBarrelOrientationAt(float angle) const {
    // A static local: read on the first call and shared by every cannon after that.
    static const float l_badgerStartPosOffset =
        CFG::parser().getNumber<float>("BADGER_START_POS_OFFSET") *
        CFG::parser().getNumber<float>("PLAYER_SCALE");
    MathStuff::Orientation<float> o = m_orientation;
    // Turned about up first, then pitched, so the look-up applies to the turned facing.
    o.direction = MathStuff::rotateAboutAxis(o.direction, o.up, angle);
    pitchUp(o, m_lookUp);
    o.position += o.direction * l_badgerStartPosOffset;
    return o;
}

MathStuff::Vector3<float> Player::getCowPos(float cowAngle) const {
    // Distance covered in the alive time: 2000 ms at speed 50 gives 100.
    const float reach = static_cast<float>(m_badgerAliveTime) * m_bulletSpeed / 1000.0f;
    MathStuff::Orientation<float> o = m_baseOrientation;
    o.direction = MathStuff::rotateAboutAxis(o.direction, o.up, -cowAngle);
    pitchUp(o, m_lookUp);
    return m_baseOrientation.position + o.direction * reach;
}

void Player::fire() {
    // An empty click spends nothing and counts no shot; it only restarts the flash at its full
    // length.
    if (m_ammo <= 0) {
        playGameSound("EMPTY_CANNON");
        m_emptyFlash = EMPTY_FLASH_MS;
        return;
    }
    --m_ammo;
    ++m_shotsFired;
    CFG::InfoParser& cfg = CFG::parser();
    static const float l_badgerScale = cfg.getNumber<float>("BADGER_SCALE");
    static const float l_badgerRadius = cfg.getNumber<float>("BADGER_RADIUS");
    static const float l_badgerExplodeInc = cfg.getNumber<float>("BADGER_EXPLODE_INC_RATE");
    static const float l_badgerExplodeDec = cfg.getNumber<float>("BADGER_EXPLODE_DEC_RATE");
    static const float l_badgerMaxExplode = cfg.getNumber<float>("BADGER_EXPLODE_MAX");
    static const float l_badgerMinExplode = cfg.getNumber<float>("BADGER_EXPLODE_MIN");
    ESAInfo info;
    info.scale = l_badgerScale;
    info.radius = l_badgerRadius;
    info.explodeIncRate = l_badgerExplodeInc;
    info.explodeDecRate = l_badgerExplodeDec;
    info.explodeMax = l_badgerMaxExplode;
    info.explodeMin = l_badgerMinExplode;
    // The badger is timed on the cannon's clock, and the world takes ownership of it through
    // addBadger.
    auto* badger = new Badger(info, m_badgerAliveTime, *m_clock);
    const MathStuff::Orientation<float> barrel = getBarrelOrientation();
    badger->getOrientation() = barrel;
    badger->setDirection(barrel.direction * m_bulletSpeed);
    m_world->addBadger(badger);
    playGameSound("SHOOT");
}

float Player::getAngle() const {
    return m_angle;
}

float Player::getLookUp() const {
    return m_lookUp;
}

int Player::getAmmo() const {
    return m_ammo;
}

void Player::setControlsOn(bool on) {
    // Switching either way drops a held turn, so a turn held across a pause needs a new start
    // event.
    m_controlsOn = on;
    m_turning = false;
}

bool Player::getControlsOn() const {
    return m_controlsOn;
}

} // namespace Tarvel
