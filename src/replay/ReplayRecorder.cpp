/*
 * Builds a Replay while a session is played. The constructor writes the header and registers for
 * the action events. The session's observer calls append entry, leave and pass steps. Bus events
 * that arrive between passes append action steps. finish stamps the end from the session. The
 * destructor removes the bus registration, so events stop reaching a recorder that no longer
 * exists.
 */
#include "replay/ReplayRecorder.h"

#include "EVT/EventBus.h"
#include "EVT/I_Event.h"
#include "rules/Event_AimAt.h"
#include "rules/MyEventType.h"

#include <cstdint>

namespace Tarvel {

ReplayRecorder::ReplayRecorder(const std::string& programVersion, unsigned int seed) {
    m_replay.program = programVersion;
    m_replay.seed = seed;
    m_replay.keys = Replay::ruleKeysNow();
    EVT::EventBus& bus = EVT::EventBus::instance();
    // These are the event types that Replay::actionKind turns into steps.
    for (int type : {ET_FIRE, ET_TURN_CW, ET_TURN_CCW, ET_START_TURN_CW, ET_START_TURN_CCW,
                     ET_STOP_TURN_CW, ET_STOP_TURN_CCW, ET_AIM_AT}) {
        bus.addConsumer(type, this);
    }
}

ReplayRecorder::~ReplayRecorder() {
    EVT::EventBus::instance().removeConsumer(this);
}

void ReplayRecorder::entered(GameSession::Entry entry) {
    // Any entry other than START or NEXT_LEVEL is recorded as RESUME.
    Replay::Kind kind = Replay::Kind::RESUME;
    if (entry == GameSession::Entry::START) {
        kind = Replay::Kind::ENTER;
    } else if (entry == GameSession::Entry::NEXT_LEVEL) {
        kind = Replay::Kind::NEXT_LEVEL;
    }
    m_replay.steps.push_back({.kind = kind});
}

void ReplayRecorder::left() {
    m_replay.steps.push_back({.kind = Replay::Kind::LEAVE});
}

void ReplayRecorder::passed(long ms) {
    // The session has taken the pass within 0 to GameSession::MAX_PASS_MS.
    m_replay.steps.push_back({.kind = Replay::Kind::PASS, .value = static_cast<std::uint32_t>(ms)});
}

void ReplayRecorder::handleEvent(EVT::I_Event* event) {
    Replay::Kind kind = Replay::Kind::PASS;
    // With no session, nothing is recorded. Events raised inside a pass are skipped because the
    // rules raise them again during replay, and recording them would play them twice.
    if (!m_session || m_session->isInPass() || !Replay::actionKind(event->type, kind)) {
        return;
    }
    if (kind != Replay::Kind::AIM) {
        m_replay.steps.push_back({.kind = kind});
        return;
    }
    // Anyone may raise a bare event of this type; one without its payload aims nowhere.
    const auto* aim = dynamic_cast<const Event_AimAt*>(event);
    if (!aim) {
        return;
    }
    m_replay.addAim({.x = aim->screenX,
                     .y = aim->screenY,
                     .slopes = {aim->aimSlopes.x, aim->aimSlopes.y, aim->aimSlopes.z}});
}

const Replay& ReplayRecorder::finish() {
    // With no session set, the end keeps whatever it held before.
    if (m_session) {
        m_replay.end = Replay::endOf(*m_session);
    }
    return m_replay;
}

} // namespace Tarvel
