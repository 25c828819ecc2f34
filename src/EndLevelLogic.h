#pragma once

#include "Game/I_LogicState.h"
#include "Game/Timer.h"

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
class EndLevelLogic : public Game::I_LogicState {
public:
    // The state's result after a game over.
    static const std::string STATE_DONE;

    // The game manager is not owned.
    explicit EndLevelLogic(Game::GameManager* gameManager);
    EndLevelLogic(const EndLevelLogic&) = delete;
    EndLevelLogic& operator=(const EndLevelLogic&) = delete;
    ~EndLevelLogic() override;

    // These screens cannot be paused: a pause is answered with "RESUME".
    void setPause(bool paused) override;
    // The game-over screen for the code "GAMEOVER", the end-of-level screen for any other.
    void onEnter(const std::string& fromState, const std::string& exitCode) override;
    // Empty until the time is up, then the state the game was in (to play on) or "DONE".
    std::string onUpdate(long elapsed) override;
    void doExit(const std::string& exitCode) override;

    void doneTimerFired(Game::Timer<EndLevelLogic>* timer);

    // text with every placeholder replaced by the number in decimal.
    static std::string replaceAll(std::string text, const std::string& placeholder, int number);

private:
    // Adds the text of key, placed and coloured by key"_COLOR", key"_XPER" and key"_YPER".
    void addText(const std::string& key, const std::string& text);
    // Starts the wait for the next state; 0 ms means going on at the next pass.
    void waitBeforeDone(unsigned long delay);

    Game::GameManager* m_gameManager;
    std::unique_ptr<GameHelper::AutoScaledFont> m_font;
    std::unique_ptr<MatSys::I_Color> m_color;
    std::unique_ptr<GameHelper::TextView> m_view;
    Game::Timer<EndLevelLogic> m_doneTimer;
    std::string m_result;
    std::string m_fromState;
    std::string m_nextState;
};

} // namespace Tarvel
