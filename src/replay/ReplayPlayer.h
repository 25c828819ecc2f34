#pragma once

#include "replay/Replay.h"
#include "rules/GameSession.h"

#include <cstddef>
#include <string>

namespace Tarvel {

// Plays a recorded game into a session: the same calls in the same order, the recorded game
// events raised on the bus between passes. Its owner gives it time and takes it from level to
// level, so that a window can show the end-of-level screens and a simulator can skip them.
class ReplayPlayer final {
public:
    enum class Stop {
        // The next pass is longer than the time given.
        TIME,
        // The recorded game goes on to its next level: call nextLevel when ready.
        LEVEL_END,
        // Every step is played.
        END,
    };

    // Neither is owned; both must outlive the player.
    ReplayPlayer(const Replay& replay, GameSession& session);

    // Plays steps while the passes fit in budget ms, taking each pass's length off it; a few
    // thousand steps at most, then TIME.
    Stop play(long& budget);
    // Plays every step up to the next level end or the end.
    Stop play();
    // Enters the next level, as recorded.
    void nextLevel();
    bool atEnd() const { return m_next >= m_replay.steps.size(); }
    // Empty when the session ended as the replay says; otherwise both ends, or the step
    // where the game played parted from the recorded one.
    std::string compareEnd() const;

private:
    Stop playSteps(long& budget, std::size_t most);
    void raiseAction(const Replay::Step& step) const;

    const Replay& m_replay;
    GameSession& m_session;
    std::size_t m_next = 0;
    std::string m_diverged;
};

} // namespace Tarvel
