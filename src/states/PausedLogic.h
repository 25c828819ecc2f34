#pragma once

#include "Game/I_LogicState.h"
#include "Menu/CallBackInfo.h"
#include "states/MenuFrameRate.h"

#include <memory>
#include <string>

namespace Game {
class GameManager;
}
namespace GameHelper {
class AutoScaledFont;
class MenuLogicHelper;
} // namespace GameHelper
namespace Menu {
class MenuPage;
}

namespace Tarvel {

class ControlsView;

// The pause menu over the paused game: resume it or quit it, which is asked again. The game
// state stays alive behind it; quitting asks that state to tear the game down. Over a replay
// the menu speaks of watching ("REPLAY_PAUSE_MENU_*" instead of "PAUSE_MENU_*") and its
// controls page lists the replay's inputs.
class PausedLogic final : public Game::I_LogicState {
public:
    static const std::string STATE_QUIT;

    // The game manager is not owned. replay: the menu pauses a replay being watched.
    explicit PausedLogic(Game::GameManager* gameManager, bool replay = false);
    PausedLogic(const PausedLogic&) = delete;
    PausedLogic& operator=(const PausedLogic&) = delete;
    ~PausedLogic() override;

    void setPause(bool paused) override;
    // Builds the menu with the quit item (id 0), the resume item (id 1) and the controls item
    // (id 4).
    void onEnter(const std::string& fromState, const std::string& exitCode) override;
    // The chosen state once there is one: "QUIT" (the game has then been torn down) or the
    // state the game was paused from.
    std::string onUpdate(long elapsed) override;
    // Removes the menu; any code but "DELETED" also raises "RESUME" at once.
    void doExit(const std::string& exitCode) override;

    void menuChoice(const Menu::CallBackInfo& info);
    // The page that asks whether the game is really to end: "no" (id 2), "yes" (id 3).
    void confirmChoice(const Menu::CallBackInfo& info);
    // The controls page: its back item and leaving it go back to the pause menu.
    void controlsChoice(const Menu::CallBackInfo& info);

private:
    MenuFrameRate m_frameRate;
    void removeMenu();
    void askToQuit();
    // The text of the menu's key ("QUIT", "CONFIRM_NO"...) for a game or a replay.
    std::string text(const std::string& key) const;

    Game::GameManager* m_gameManager;
    std::unique_ptr<GameHelper::MenuLogicHelper> m_menuHelper;
    std::unique_ptr<Menu::MenuPage> m_page;
    std::unique_ptr<Menu::MenuPage> m_confirmPage;
    std::unique_ptr<Menu::MenuPage> m_controlsPage;
    std::unique_ptr<ControlsView> m_controls;
    std::unique_ptr<GameHelper::AutoScaledFont> m_font;
    std::string m_nextState;
    std::string m_fromState;
    const bool m_replay;
};

} // namespace Tarvel
