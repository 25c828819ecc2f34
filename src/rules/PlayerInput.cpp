#include "rules/PlayerInput.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "rules/Event_AimAt.h"
#include "rules/MyEventType.h"

#include <cmath>

namespace Tarvel {

namespace {

// More steps than any cannon needs to sweep from one limit to the other. A barrel that is
// level on the screen has a slope of the largest float, and one step must not turn that
// into an endless stream of turn events.
constexpr float MAX_TURN_STEPS = 360.0f;

} // namespace

// The player is reached through the events this raises, not directly.
PlayerInput::PlayerInput(Player* /*player*/, Game::TimerBase::TimerManager& clock)
    : m_aimTimer(this, &PlayerInput::aimTimerFired, clock),
      m_fireDwellTimer(this, &PlayerInput::fireDwellTimerFired, clock) {
    CFG::InfoParser& cfg = CFG::parser();
    m_aimDelay = cfg.getNumber<unsigned long>("AIM_DELAY");
    m_fireDwellDelay = cfg.getNumber<unsigned long>("FIRE_DWELL_DELAY");
    m_fireDwellRadius = cfg.getNumber<int>("FIRE_DWELL_RADIUS");
    m_mouseAimTurnDiff = cfg.getNumber<float>("MOUSE_AIM_TURN_DIFF");
    m_mouseAimTurnSpeed = cfg.getNumber<float>("MOUSE_AIM_TURN_SPEED");
    m_fireOnRest = cfg.getFlag("FIRE_ON_REST");
    if (cfg.getFlag("MOUSE_AIM_ON")) {
        EVT::EventBus::instance().addConsumer(ET_AIM_AT, this);
        // No delay means a step every pass; a timer started with 0 would never turn at all.
        const unsigned long period = m_aimDelay == 0 ? 1UL : m_aimDelay;
        m_aimTimer.start(period, period);
    }
}

PlayerInput::~PlayerInput() {
    EVT::EventBus::instance().removeConsumer(this);
}

void PlayerInput::handleEvent(EVT::I_Event* event) {
    // Anyone may raise a bare event of this type, so the payload is checked.
    const auto* aim = dynamic_cast<const Event_AimAt*>(event);
    if (aim == nullptr) {
        return;
    }
    // In double, which no pair of positions nor any radius can overflow.
    const double dx = static_cast<double>(aim->screenX) - m_dwellX;
    const double dy = static_cast<double>(aim->screenY) - m_dwellY;
    const double radius = m_fireDwellRadius;
    if (dx * dx + dy * dy > radius * radius) {
        m_dwellX = aim->screenX;
        m_dwellY = aim->screenY;
        restartDwell();
        EVT::EventBus::instance().raiseEvent(EVT::ET_KICK_AUTO_PAUSER, false);
    }
    m_aimSlopes = aim->aimSlopes;
}

void PlayerInput::aimTimerFired(Game::Timer<PlayerInput>*) {
    const float diff = m_aimSlopes.y - m_aimSlopes.x;
    const float size = std::fabs(diff);
    // Written so that a slope difference that is not a number turns nothing either.
    if (!(size > m_mouseAimTurnDiff)) {
        return;
    }
    const float steps = std::fmin(size * m_mouseAimTurnSpeed + 1.0f, MAX_TURN_STEPS);
    const int count = steps > 0.0f ? static_cast<int>(steps) : 0;
    const int type = diff < 0.0f ? ET_TURN_CW : ET_TURN_CCW;
    EVT::EventBus& bus = EVT::EventBus::instance();
    for (int i = 0; i < count; ++i) {
        bus.raiseEvent(type, false);
    }
    // No shot while the cannon is still turning.
    restartDwell();
}

void PlayerInput::fireDwellTimerFired(Game::Timer<PlayerInput>*) {
    EVT::EventBus::instance().raiseEvent(ET_FIRE, false);
}

void PlayerInput::restartDwell() {
    // Firing when the pointer rests is a choice of its own, apart from aiming by pointing.
    if (!m_fireOnRest) {
        return;
    }
    m_fireDwellTimer.start(m_fireDwellDelay, m_fireDwellDelay);
}

} // namespace Tarvel
