/*
 * Feeds a recorded game's steps into a session, one at a time: passes become onUpdate calls,
 * entries and leaves become session calls, and actions are raised on the event bus. m_next is the
 * cursor shared by playSteps, nextLevel and atEnd. A NEXT_LEVEL step stops play without being
 * taken, so the owner can show its screens first and then call nextLevel. compareEnd reports
 * either the step where play was cut off or the difference between the recorded end and the played
 * end.
 */
#include "replay/ReplayPlayer.h"

#include "EVT/EventBus.h"
#include "rules/Event_AimAt.h"

#include <limits>
#include <string>

namespace Tarvel {

ReplayPlayer::ReplayPlayer(const Replay& replay, GameSession& session)
    : m_replay(replay), m_session(session) {}

namespace {

// Steps played at most in one call with a budget: a window shows a frame between calls, so a
// game of many passes of no time is watched over several frames rather than frozen in one.
constexpr std::size_t MAX_STEPS_PER_CALL = 4096;

} // namespace

// The cap keeps a game made of many zero-length passes from holding up one frame.
ReplayPlayer::Stop ReplayPlayer::play(long& budget) {
    return playSteps(budget, MAX_STEPS_PER_CALL);
}

// played counts only the steps of this call. When it stops with TIME or LEVEL_END, m_next stays on
// the step it stopped at, so the next call starts there. Example: with budget 20 and passes of 16
// and 16, the first pass plays and leaves 4; the second pass needs 16, which is more than 4, so it
// returns TIME.
ReplayPlayer::Stop ReplayPlayer::playSteps(long& budget, std::size_t most) {
    for (std::size_t played = 0; m_next < m_replay.steps.size(); ++played) {
        if (played == most) {
            return Stop::TIME;
        }
        const Replay::Step& step = m_replay.steps[m_next];
        switch (step.kind) {
        case Replay::Kind::PASS:
            // A pass is never split. Each onUpdate gets the recorded length exactly, or the pass
            // waits for a later call.
            if (static_cast<long>(step.value) > budget) {
                return Stop::TIME;
            }
            budget -= step.value;
            m_session.onUpdate(step.value);
            break;
        case Replay::Kind::NEXT_LEVEL:
            // The game played goes on only from a level it has ended, as the recorded one did.
            if (m_session.getOutcome() != GameSession::Outcome::LEVEL_ENDED) {
                m_diverged = "step " + std::to_string(m_next + 1) +
                             ": the recorded game goes on to its next level, the game played "
                             "has not ended its level";
                // Moving the cursor past the last step makes atEnd true, so later calls return END
                // at once. compareEnd then reports m_diverged.
                m_next = m_replay.steps.size();
                return Stop::END;
            }
            // m_next is not advanced, so the NEXT_LEVEL step is still waiting for nextLevel.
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
        // This branch takes the action kinds and AIM.
        default:
            raiseAction(step);
            break;
        }
        ++m_next;
    }
    return Stop::END;
}

ReplayPlayer::Stop ReplayPlayer::play() {
    // No pass can exceed this budget, and the step count is unbounded, so only LEVEL_END or END
    // comes back.
    long budget = std::numeric_limits<long>::max();
    return playSteps(budget, std::numeric_limits<std::size_t>::max());
}

void ReplayPlayer::nextLevel() {
    // Does nothing unless the cursor is on a NEXT_LEVEL step, for example after END or TIME.
    if (m_next < m_replay.steps.size() && m_replay.steps[m_next].kind == Replay::Kind::NEXT_LEVEL) {
        ++m_next;
        m_session.enter(GameSession::Entry::NEXT_LEVEL);
    }
}

void ReplayPlayer::raiseAction(const Replay::Step& step) const {
    EVT::EventBus& bus = EVT::EventBus::instance();
    // An aim's pixel and slopes are stored in the replay's aims list. Every other action is raised
    // as a bare event of its type.
    if (step.kind == Replay::Kind::AIM) {
        const Replay::Aim& at = m_replay.aimOf(step);
        Event_AimAt aim(at.x, at.y,
                        MathStuff::Vector3<float>(at.slopes[0], at.slopes[1], at.slopes[2]));
        bus.raiseEvent(&aim, false);
        return;
    }
    bus.raiseEvent(Replay::eventType(step.kind), false);
}

std::string ReplayPlayer::compareEnd() const {
    // A divergence takes precedence over the end comparison, because the session stopped partway
    // through.
    if (!m_diverged.empty()) {
        return m_diverged;
    }
    const Replay::End now = Replay::endOf(m_session);
    if (now == m_replay.end) {
        return "";
    }
    return "recorded \"" + Replay::endText(m_replay.end) + "\", played \"" + Replay::endText(now) +
           "\"";
}

} // namespace Tarvel
