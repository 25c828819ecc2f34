#pragma once

#include "EVT/I_EventConsumer.h"
#include "Game/I_LogicState.h"

#include <memory>
#include <string>

namespace Game {
class AutoPauser;
class GameManager;
} // namespace Game
namespace Input {
class InputController;
}
namespace RNG {
class I_Random;
}

namespace Tarvel {

class CowCreator;
class GameView;
class GameWorld;
class InputEventManager;
class Player;
class PlayerInput;

// The state in which the game is played. The first entry builds a game (view, world, cannon,
// cow creator and the game's input); every entry tops up the ammunition and switches the
// game's input on; every pass moves the game on and says whether the level or the game has
// ended. The game lasts through levels and pauses until another state calls doExit.
class GameLogic : public Game::I_LogicState, public EVT::I_EventConsumer {
public:
    static const std::string STATE_QUIT;
    static const std::string STATE_PAUSED;
    static const std::string STATE_ENDLEVEL;
    static const std::string STATE_GAMEOVER;

    // The game manager is not owned. Reads "GAME_SEED" and "AUTO_PAUSE_DELAY".
    explicit GameLogic(Game::GameManager* gameManager);
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;
    ~GameLogic() override;

    void setPause(bool paused) override;
    void onEnter(const std::string& fromState, const std::string& exitCode) override;
    std::string onUpdate(long elapsed) override;
    // Tears the game down; the next entry starts a new one.
    void doExit(const std::string& exitCode) override;
    void handleEvent(EVT::I_Event* event) override;

    // The running game's parts; null while no game exists.
    GameView* getView() const { return m_view.get(); }
    GameWorld* getWorld() const { return m_world.get(); }
    Player* getPlayer() const { return m_player.get(); }
    CowCreator* getCreator() const { return m_creator.get(); }
    int getLevelCount() const { return m_levelCount; }

private:
    void newGame();
    // Play stops for another state: no auto pause, no controls.
    void leavePlay();

    Game::GameManager* m_gameManager;
    std::unique_ptr<RNG::I_Random> m_random;
    // The view draws through it, so it goes after the view.
    std::unique_ptr<Input::InputController> m_inputController;
    std::unique_ptr<GameView> m_view;
    std::unique_ptr<CowCreator> m_creator;
    std::unique_ptr<GameWorld> m_world;
    std::unique_ptr<Player> m_player;
    std::unique_ptr<PlayerInput> m_playerInput;
    std::unique_ptr<InputEventManager> m_inputEventManager;
    unsigned long m_autoPauseDelay;
    std::unique_ptr<Game::AutoPauser> m_autoPauser;
    int m_levelCount = 0;
    std::string m_nextState;
    // A level end or game over that a pause got in front of; reported again on resuming.
    std::string m_pendingExit;
};

} // namespace Tarvel
