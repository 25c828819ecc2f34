#pragma once

#include "EVT/I_EventConsumer.h"
#include "GameCore/TimerBase.h"
#include "RNG/RandUniversal.h"
#include "rules/I_SessionObserver.h"

#include <memory>

namespace Game {
class I_View;
}

namespace Tarvel {

class CowCreator;
class GameWorld;
class Player;
class PlayerInput;

// One game's rules and nothing else: the world, the cannon, the cow creator, mouse aiming and
// the level count, timed by a clock of their own; the score, the levels and the bonus it keeps
// in Globals::VARS, where the views read them. Given the seed, the rule keys
// and the same calls (entries, leaves, pass lengths and the game events raised between
// passes), a session plays exactly the same game, with a window or without one.
class GameSession final : public EVT::I_EventConsumer {
public:
    using Entry = I_SessionObserver::Entry;
    enum class Outcome { PLAYING, LEVEL_ENDED, GAME_OVER };

    // The longest pass: a window that stalls for longer loses the rest, so the world does not
    // jump on past the player, and a recorded game holds no pass it could stall on.
    static constexpr long MAX_PASS_MS = 1000;

    // What a level has seen so far.
    struct LevelStats {
        int cowsSent = 0;
        int cowsShot = 0;
        int cowsChained = 0;
        int cowsGrounded = 0;
        int shotsFired = 0;
        long timeMs = 0;
    };

    // Reads the rule keys; view (not owned) may be null. The score and level count start
    // from 0. An observer (not owned; the replay recorder), when given, is told every call while
    // the session lasts.
    GameSession(unsigned int seed, const Game::I_View* view, I_SessionObserver* observer = nullptr);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;
    ~GameSession() override;

    // The game is entered: at its start, after a level end (the next level is set up) or
    // after a pause. Every entry switches the controls on; the start of a level tops up the
    // ammunition (a resume too when "RESUME_ADDS_AMMO" is on).
    void enter(Entry entry);
    // Play stops for something else: the controls go off and let go of what was held.
    void leave();
    // One pass of ms (taken as 0 to MAX_PASS_MS): the clock, the creator, the world, the
    // cannon. The outcome stays until the next level is entered; a game over is final.
    Outcome onUpdate(long ms);
    void handleEvent(EVT::I_Event* event) override;

    Outcome getOutcome() const { return m_outcome; }
    // Levels completed.
    int getLevelCount() const { return m_levelCount; }
    unsigned int getSeed() const { return m_seed; }
    // True while a pass runs: game events raised then come from the rules themselves.
    bool isInPass() const { return m_inPass; }
    LevelStats getLevelStats() const;

    GameWorld* getWorld() const { return m_world.get(); }
    Player* getPlayer() const { return m_player.get(); }
    CowCreator* getCreator() const { return m_creator.get(); }

private:
    unsigned int m_seed;
    I_SessionObserver* m_observer;
    // Outlives every timer of the parts below.
    Game::TimerBase::TimerManager m_clock;
    RNG::RandUniversal m_random;
    std::unique_ptr<GameWorld> m_world;
    std::unique_ptr<Player> m_player;
    std::unique_ptr<CowCreator> m_creator;
    std::unique_ptr<PlayerInput> m_playerInput;
    Outcome m_outcome = Outcome::PLAYING;
    int m_levelCount = 0;
    long m_levelTime = 0;
    bool m_inPass = false;
};

} // namespace Tarvel
