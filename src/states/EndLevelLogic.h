#pragma once

#include "EVT/I_EventConsumer.h"
#include "Game/I_LogicState.h"
#include "GameCore/Timer.h"

#include <memory>
#include <string>

namespace Game {
class GameManager;
}
namespace GameHelper {
class AutoScaledFont;
class TextView;
} // namespace GameHelper
namespace MatSys {
class I_Color;
}

namespace Tarvel {

// The screen between levels (the next level's number and the bonus) or after the last life
// (score, best score, a new best), shown for a fixed time. After a level the game state
// behind it carries on; after a game over it is asked to tear the game down.
//
// Over a replay the screens are part of watching: the replay's input stays on, fast forward
// held runs their time down eight times as fast, and a pause leaves for the pause menu, after
// which the screen comes back with the time it had left.
class EndLevelLogic final : public Game::I_LogicState, public EVT::I_EventConsumer {
public:
    // The state's result after a game over.
    static const std::string STATE_DONE;
    // The state's result when a replay's screen is paused.
    static const std::string STATE_PAUSED;

    // The game manager is not owned. replay: the screens are shown over a replay.
    explicit EndLevelLogic(Game::GameManager* gameManager, bool replay = false);
    EndLevelLogic(const EndLevelLogic&) = delete;
    EndLevelLogic& operator=(const EndLevelLogic&) = delete;
    ~EndLevelLogic() override;

    // A game's screens cannot be paused: a pause is answered with "RESUME". A replay's go to
    // "PAUSED" at the next pass.
    void setPause(bool paused) override;
    // The game-over screen for the code "GAMEOVER", the end-of-level screen for any other;
    // from "PAUSED", the screen that was paused, as it was.
    void onEnter(const std::string& fromState, const std::string& exitCode) override;
    // Empty until the time is up, then the state the game was in (to play on) or "DONE";
    // "PAUSED" first when a pause was asked for.
    std::string onUpdate(long elapsed) override;
    // Takes the screen away. Any code but the empty one comes from the pause menu ending what
    // was shown, which tears the game behind the screen down as well.
    void doExit(const std::string& exitCode) override;
    // Fast forward held and let go, over a replay.
    void handleEvent(EVT::I_Event* event) override;

    void doneTimerFired(Game::Timer<EndLevelLogic>* timer);

    // text with every placeholder replaced by the number in decimal.
    static std::string replaceAll(std::string text, const std::string& placeholder, int number);

private:
    // Adds the text of key, placed and coloured by key"_COLOR", key"_XPER" and key"_YPER".
    void addText(const std::string& key, const std::string& text);
    // Starts the wait for the next state; 0 ms means going on at the next pass.
    void waitBeforeDone(unsigned long delay);
    // Puts the texts on the screen or takes them off, keeping them.
    void showView(bool shown);

    Game::GameManager* m_gameManager;
    std::unique_ptr<GameHelper::AutoScaledFont> m_font;
    std::unique_ptr<MatSys::I_Color> m_color;
    std::unique_ptr<GameHelper::TextView> m_view;
    Game::Timer<EndLevelLogic> m_doneTimer;
    std::string m_result;
    std::string m_fromState;
    std::string m_nextState;
    const bool m_replay;
    bool m_viewShown = false;
    bool m_pauseAsked = false;
    // Left for the pause menu; the next entry comes back to this screen.
    bool m_pausedAway = false;
    bool m_fastForward = false;
};

} // namespace Tarvel
