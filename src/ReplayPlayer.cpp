/*
 * Feeds recorded steps into a GameSession in their order, and m_next keeps its place between
 * calls. play(budget) runs until the time budget would be overrun, a level end is reached or the
 * steps run out. PASS steps spend the budget and drive onUpdate, and the other action kinds are
 * raised as events. A NEXT_LEVEL step is not passed by play; nextLevel must move past it.
 * compareEnd reports whether the session ended as recorded.
 */
#include "ReplayPlayer.h"

#include "EVT/EventBus.h"
#include "Event_AimAt.h"

#include <limits>

namespace Tarvel {

ReplayPlayer::ReplayPlayer(const Replay& replay, GameSession& session)
    : m_replay(replay), m_session(session) {}

ReplayPlayer::Stop ReplayPlayer::play(long& budget) {
    while (m_next < m_replay.steps.size()) {
        const Replay::Step& step = m_replay.steps[m_next];
        switch (step.kind) {
        case Replay::Kind::PASS:
            // A pass is never split: if it exceeds the remaining budget, play stops before it and
            // keeps it as the next step. For example, budget 30 and a 40 ms pass return TIME with
            // the budget unchanged.
            if (step.value > budget) {
                return Stop::TIME;
            }
            budget -= step.value;
            m_session.onUpdate(step.value);
            break;
        case Replay::Kind::NEXT_LEVEL:
            // m_next is not advanced, so every further play returns LEVEL_END until nextLevel
            // consumes the step.
            return Stop::LEVEL_END;
        case Replay::Kind::ENTER:
            m_session.enter(GameSession::Entry::START);
            break;
        case Replay::Kind::RESUME:
            m_session.enter(GameSession::Entry::RESUME);
            break;
        case Replay::Kind::LEAVE:
            m_session.leave();
            break;
        default:
            raiseAction(step);
            break;
        }
        ++m_next;
    }
    return Stop::END;
}

ReplayPlayer::Stop ReplayPlayer::play() {
    // With the largest budget no pass is too long, so only a level end or the last step stops
    // play.
    long budget = std::numeric_limits<long>::max();
    return play(budget);
}

void ReplayPlayer::nextLevel() {
    if (m_next < m_replay.steps.size() && m_replay.steps[m_next].kind == Replay::Kind::NEXT_LEVEL) {
        ++m_next;
        m_session.enter(GameSession::Entry::NEXT_LEVEL);
    }
}

void ReplayPlayer::raiseAction(const Replay::Step& step) const {
    EVT::EventBus& bus = EVT::EventBus::instance();
    if (step.kind == Replay::Kind::AIM) {
        Event_AimAt aim(static_cast<int>(step.value), step.y,
                        MathStuff::Vector3<float>(step.slopes[0], step.slopes[1], step.slopes[2]));
        bus.raiseEvent(&aim, false);
        return;
    }
    bus.raiseEvent(Replay::eventType(step.kind), false);
}

std::string ReplayPlayer::compareEnd() const {
    const Replay::End now = Replay::endOf(m_session);
    if (now == m_replay.end) {
        // An empty text means the ends match.
        return "";
    }
    return "recorded \"" + Replay::endText(m_replay.end) + "\", played \"" + Replay::endText(now) +
           "\"";
}

} // namespace Tarvel
