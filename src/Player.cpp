/*
 * Models the player's cannon as a turn angle about its up axis, kept within [minAngle, maxAngle].
 * The angle moves one turnAngle step at a time: per step event, per update while a held turn is
 * active, and per tick of a timer that sweeps it back and forth between the limits. Firing spends
 * one ammo and sends a Badger from the barrel's tip into the world. The constructor reads all
 * tuning from the configuration, starts the timer and subscribes to seven event types, and the
 * destructor removes the subscription. controlsOn gates the events and the timer, and
 * setControlsOn also clears a held turn.
 */
#include "Player.h"

#include "Badger.h"
#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/I_Event.h"
#include "GameHelper/GHUtil.h"
#include "GameSound.h"
#include "GameWorld.h"
#include "MathStuff/AxisRotation.h"
#include "MyEventType.h"

#include <algorithm>

namespace Tarvel {

namespace {

// Raises the facing (and up) by the look-up angle: a positive turn about up x facing points
// the nose down.
void pitchUp(MathStuff::Orientation<float>& o, float lookUp) {
    // Direction and up turn by the same angle about the same axis, so they stay at right angles to
    // each other.
    MathStuff::Vector3<float> axis = crossProduct(o.up, o.direction);
    axis.normalise();
    o.direction = MathStuff::rotateAboutAxis(o.direction, axis, -lookUp);
    o.up = MathStuff::rotateAboutAxis(o.up, axis, -lookUp);
}

} // namespace

// baseOrientation copies the orientation read from "PLAYER" when the Spatial base has just been
// built, so getCowPos always measures from that starting pose.
Player::Player(GameWorld* gameWorld)
    : GameHelper::Spatial(GameHelper::GHUtil::getOrientationFromCfg("PLAYER")), world(gameWorld),
      baseOrientation(orientation), autoRotateTimer(this, &Player::autoRotateTimerFired) {
    CFG::InfoParser& cfg = CFG::parser();
    minAngle = cfg.getNumber<float>("PLAYER_MIN_ANGLE");
    maxAngle = cfg.getNumber<float>("PLAYER_MAX_ANGLE");
    turnAngle = cfg.getNumber<float>("PLAYER_TURN_ANGLE");
    bulletSpeed = cfg.getNumber<float>("PLAYER_BULLET_SPEED");
    lookUp = cfg.getNumber<float>("PLAYER_LOOK_UP");
    badgerAliveTime = cfg.getNumber<unsigned long>("BADGER_ALIVE_TIME");
    autoRotateDelay = cfg.getNumber<unsigned long>("AUTO_ROTATE_DELAY");
    // The first sweep step comes one delay after construction, and later ones every delay. The
    // timer keeps running while controls are off; its handler simply returns.
    autoRotateTimer.start(autoRotateDelay, autoRotateDelay);
    ammo = cfg.getNumber<int>("PLAYER_START_AMMO");
    EVT::EventBus& bus = EVT::EventBus::instance();
    for (int type : {ET_FIRE, ET_TURN_CW, ET_TURN_CCW, ET_START_TURN_CW, ET_START_TURN_CCW,
                     ET_STOP_TURN_CW, ET_STOP_TURN_CCW}) {
        bus.addConsumer(type, this);
    }
}

Player::~Player() {
    EVT::EventBus::instance().removeConsumer(this);
}

void Player::handleEvent(EVT::I_Event* event) {
    // Stop events are dropped too while controls are off. setControlsOn clears turning so that no
    // held turn outlives a switch.
    if (!controlsOn) {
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
        turnCW = true;
        turning = true;
        break;
    case ET_START_TURN_CCW:
        turnCW = false;
        turning = true;
        break;
    // Either stop ends any held turn: a stop-CCW during a clockwise turn also stops it.
    case ET_STOP_TURN_CW:
    case ET_STOP_TURN_CCW:
        turning = false;
        break;
    default:
        break;
    }
}

// The elapsed time is ignored, so a held turn moves one turnAngle per update whatever the frame
// length.
void Player::onUpdate(long) {
    if (!turning) {
        return;
    }
    if (turnCW) {
        rotateCW();
    } else {
        rotateCCW();
    }
}

// Only ammo is restored; the angle, the sweep direction and any held turn are left as they are.
void Player::reset() {
    ammo = CFG::parser().getNumber<int>("PLAYER_START_AMMO");
}

void Player::incAmmo(int n) {
    ammo += n;
}

void Player::rotateCW() {
    // Clamped at the limit. With minAngle -30 and turnAngle 10, angle 5 becomes -5, and angle -25
    // becomes -30, not -35.
    angle = std::max(angle - turnAngle, minAngle);
}

void Player::rotateCCW() {
    angle = std::min(angle + turnAngle, maxAngle);
}

// turnCW is shared with held turning, so a sweep that flips at a limit also reverses a held turn.
// The exact == check works because std::max/std::min return the limit itself when they clamp, for
// example angle -25 with a step of 10 gives exactly minAngle -30.
void Player::autoRotateTimerFired(Game::Timer<Player>*) {
    if (!controlsOn) {
        return;
    }
    if (turnCW) {
        rotateCW();
        if (angle == minAngle) {
            turnCW = false;
        }
    } else {
        rotateCCW();
        if (angle == maxAngle) {
            turnCW = true;
        }
    }
}

MathStuff::Orientation<float> Player::getBarrelOrientation() const {
    // The offset is read once, at the first call; later configuration changes are not seen.
    static const float l_badgerStartPosOffset =
        CFG::parser().getNumber<float>("BADGER_START_POS_OFFSET") *
        CFG::parser().getNumber<float>("PLAYER_SCALE");
    MathStuff::Orientation<float> o = orientation;
    o.direction = MathStuff::rotateAboutAxis(o.direction, o.up, angle);
    pitchUp(o, lookUp);
    // The yaw by angle and the pitch by lookUp come first, so the tip lies offset × PLAYER_SCALE
    // along the final barrel direction.
    o.position += o.direction * l_badgerStartPosOffset;
    return o;
}

MathStuff::Vector3<float> Player::getCowPos(float cowAngle) const {
    // Distance a badger covers before it expires, in milliseconds times speed per 1000. For
    // example, 2000 ms at speed 50 gives 100.
    const float reach = static_cast<float>(badgerAliveTime) * bulletSpeed / 1000.0f;
    MathStuff::Orientation<float> o = baseOrientation;
    // Measured from baseOrientation and turned by -cowAngle, the opposite sign to the barrel's
    // turn by angle.
    o.direction = MathStuff::rotateAboutAxis(o.direction, o.up, -cowAngle);
    pitchUp(o, lookUp);
    return baseOrientation.position + o.direction * reach;
}

void Player::fire() {
    // With no ammo the shot is silently skipped, with no sound.
    if (ammo <= 0) {
        return;
    }
    --ammo;
    CFG::InfoParser& cfg = CFG::parser();
    // These are read at the first shot only.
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
    auto* badger = new Badger(info, badgerAliveTime);
    const MathStuff::Orientation<float> barrel = getBarrelOrientation();
    badger->getOrientation() = barrel;
    // The velocity is the barrel direction scaled by bulletSpeed, and the start pose is the barrel
    // tip.
    badger->setDirection(barrel.direction * bulletSpeed);
    world->addBadger(badger);
    playGameSound("SHOOT");
}

float Player::getAngle() const {
    return angle;
}

float Player::getLookUp() const {
    return lookUp;
}

int Player::getAmmo() const {
    return ammo;
}

void Player::setControlsOn(bool on) {
    controlsOn = on;
    // Dropping turning here means a held turn never carries over, even when controls come back on.
    turning = false;
}

bool Player::getControlsOn() const {
    return controlsOn;
}

} // namespace Tarvel
