#pragma once

#include "EVT/I_EventConsumer.h"
#include "Game/I_LogicState.h"

#include <memory>
#include <string>

namespace Game {
class AutoPauser;
class GameManager;
} // namespace Game
namespace GameHelper {
class AutoScaledFont;
class TextView;
} // namespace GameHelper
namespace Input {
class InputController;
}
namespace MatSys {
class I_Color;
}

namespace Tarvel {

class CowCreator;
class GameSession;
class GameView;
class GameWorld;
class InputEventManager;
class Player;
class ReplayPlayer;
class ReplayRecorder;
struct Replay;

// The state in which the game is played. The first entry builds a game (view, the game's input
// and a session with the world, cannon and cow creator); every entry tops up the ammunition
// and switches the game's input on; every pass moves the game on and says whether the level
// or the game has ended. The game lasts through levels and pauses until another state calls
// doExit. Each game is recorded while "RECORD_FILE" names a file or "RECORD_REPLAYS" is set.
//
// Given a replay, the state shows it instead: the session plays the recorded game at the
// pace of the window (faster while fast forward is held), with the "REPLAY_INPUT_CFG" layout
// for pausing and fast forward; the player's pauses do not reach the recorded game. That
// layout stays on over the level-end and game-over screens, so fast forward follows the key
// through them and their pause key works there too.
class GameLogic : public Game::I_LogicState, public EVT::I_EventConsumer {
public:
    static const std::string STATE_QUIT;
    static const std::string STATE_PAUSED;
    static const std::string STATE_ENDLEVEL;
    static const std::string STATE_GAMEOVER;
    // The input controller of a shown replay, as its layout names it.
    static const std::string REPLAY_CONTROLLER;

    // How many times faster a replay runs while fast forward is held.
    static constexpr long FAST_FORWARD = 8;

    // The game manager is not owned. Reads "GAME_SEED" and "AUTO_PAUSE_DELAY". The replay,
    // when given, is shown instead of a game, and must outlive the state.
    explicit GameLogic(Game::GameManager* gameManager, const Replay* replay = nullptr);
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
    GameSession* getSession() const { return m_session.get(); }
    GameWorld* getWorld() const;
    Player* getPlayer() const;
    CowCreator* getCreator() const;
    int getLevelCount() const;
    // The seed the next game will have.
    unsigned int getNextSeed() const { return m_nextSeed; }

private:
    void newGame();
    // Moves a shown replay on by the time of a pass; the state to go to, or empty.
    std::string playReplay(long elapsed);
    // Play stops for the state next: no auto pause, no controls (a replay's stay on for the
    // level-end and game-over screens).
    void leavePlay(const std::string& next);
    // Fast forward held or let go; the caption says so at once.
    void setFastForward(bool fast);
    // Writes the game down where the player asked for it.
    void saveRecording();
    // Says over the game that it is a replay, and whether it runs fast ("REPLAY_TEXT",
    // "REPLAY_FAST_TEXT"); with no text, takes the caption away. The trace says it too
    // ("CAPTION: <text>"), once the frame that shows it is on the screen.
    void showCaption(const std::string& text);

    Game::GameManager* m_gameManager;
    const Replay* m_replay;
    unsigned int m_nextSeed;
    // The view draws through it, so it goes after the view.
    std::unique_ptr<Input::InputController> m_inputController;
    std::unique_ptr<GameView> m_view;
    std::unique_ptr<ReplayRecorder> m_recorder;
    std::unique_ptr<GameSession> m_session;
    std::unique_ptr<ReplayPlayer> m_replayPlayer;
    std::unique_ptr<InputEventManager> m_inputEventManager;
    unsigned long m_autoPauseDelay;
    std::unique_ptr<Game::AutoPauser> m_autoPauser;
    std::string m_controllerName;
    bool m_pauseAsked = false;
    // Game time owed to a shown replay, and whether fast forward is held (as the replay
    // layout's press and release events say, whichever state is on the screen).
    long m_replayDebt = 0;
    bool m_fastForward = false;
    // The caption of a shown replay; the view goes first, it draws with the font and colour.
    std::unique_ptr<GameHelper::AutoScaledFont> m_captionFont;
    std::unique_ptr<MatSys::I_Color> m_captionColor;
    std::unique_ptr<GameHelper::TextView> m_caption;
    std::string m_captionText;
};

} // namespace Tarvel
