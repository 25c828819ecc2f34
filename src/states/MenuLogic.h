#pragma once

#include "Game/I_LogicState.h"
#include "Menu/CallBackInfo.h"
#include "states/MenuFrameRate.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {
class GameManager;
class I_View;
} // namespace Game
namespace GameHelper {
class AutoScaledFont;
class MenuLogicHelper;
class SlideshowView;
} // namespace GameHelper
namespace Menu {
class MenuPage;
}

namespace Tarvel {

class ControlsView;

// The main menu and the options menu over a slideshow of background pictures. Options change
// the settings as soon as they are stepped. The shared services come from Globals.
class MenuLogic final : public Game::I_LogicState {
public:
    static const std::string STATE_START;
    static const std::string STATE_QUIT;
    // The high-score table was chosen.
    static const std::string STATE_SCORES;

    // The game manager is not owned.
    explicit MenuLogic(Game::GameManager* gameManager);
    MenuLogic(const MenuLogic&) = delete;
    MenuLogic& operator=(const MenuLogic&) = delete;
    ~MenuLogic() override;

    // Builds the whole screen anew, so the options show the settings as they are now.
    void onEnter(const std::string& fromState, const std::string& exitCode) override;
    std::string onUpdate(long elapsed) override;
    void doExit(const std::string& exitCode) override;

    // The pages' reports. They only note the next state or switch pages: they run inside the
    // menu's event handling, so the menu must not be torn down from here.
    void mainMenuChoice(const Menu::CallBackInfo& info);
    void optionMenuChoice(const Menu::CallBackInfo& info);
    void controlsChoice(const Menu::CallBackInfo& info);
    // An action's item waits for the next key press, saying whether the key will be added to
    // the action's keys or replace them (as the page's mode item says); stepping the mode
    // item changes that; the default item gives every action the layout's keys again, at
    // once; any other item goes back.
    void keysChoice(const Menu::CallBackInfo& info);

private:
    MenuFrameRate m_frameRate;
    enum Page { MAIN_PAGE = 0, OPTIONS_PAGE = 1, CONTROLS_PAGE = 2, KEYS_PAGE = 3, PAGE_COUNT = 4 };

    void buildMainPage();
    void buildOptionsPage();
    void buildControlsPage();
    void buildKeysPage();
    // The key pressed while an action's item waits for one: Escape keeps the action's keys, a
    // key another action has is refused with a message on the item, any other key is added
    // to the action's keys or replaces them (all but Escape for Pause), and the action's
    // whole list of keys goes into the settings.
    void keyCaught(unsigned char key);
    void stopWaitingForKey();
    // The keys page's items show the actions' keys as the game would bind them now.
    void showActionKeys();
    void showPage(Page page);
    // Makes an option item of the options page show another option, without a report.
    void showOption(int itemId, int index);
    // The window sizes item offers the sizes that fit now and shows the window's own.
    void showResolutions();

    Game::GameManager* m_gameManager;
    std::unique_ptr<GameHelper::SlideshowView> m_slideshow;
    std::unique_ptr<GameHelper::MenuLogicHelper> m_menuHelper;
    std::unique_ptr<Menu::MenuPage> m_pages[PAGE_COUNT];
    std::unique_ptr<GameHelper::AutoScaledFont> m_font;
    std::unique_ptr<ControlsView> m_controls;
    std::unique_ptr<Game::I_View> m_keyCatcher;
    // The ids behind the options of the life and style items, in the order they are shown:
    // the items show labels, the settings take ids.
    std::vector<std::string> m_lifeOptionIds;
    std::vector<std::string> m_gameStyleIds;
    // The place in KeyBindings::actions() of the action waiting for a key, or -1.
    int m_waitingAction = -1;
    std::string m_nextState;
    // The page on the screen, or PAGE_COUNT before the first.
    Page m_shownPage = PAGE_COUNT;
};

} // namespace Tarvel
