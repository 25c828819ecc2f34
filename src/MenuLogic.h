#pragma once

#include "Game/I_LogicState.h"
#include "Menu/CallBackInfo.h"
#include "MenuFrameRate.h"

#include <memory>
#include <string>

namespace Game {
class GameManager;
}
namespace GameHelper {
class AutoScaledFont;
class MenuLogicHelper;
class SlideshowView;
} // namespace GameHelper
namespace Menu {
class MenuPage;
}

namespace Tarvel {

// The main menu and the options menu over a slideshow of background pictures. Options change
// the settings as soon as they are stepped. The shared services come from Globals.
class MenuLogic : public Game::I_LogicState {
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

    void setPause(bool paused) override;
    // Builds the whole screen anew, so the options show the settings as they are now.
    void onEnter(const std::string& fromState, const std::string& exitCode) override;
    std::string onUpdate(long elapsed) override;
    void doExit(const std::string& exitCode) override;

    // The pages' reports. They only note the next state or switch pages: they run inside the
    // menu's event handling, so the menu must not be torn down from here.
    void mainMenuChoice(const Menu::CallBackInfo& info);
    void optionMenuChoice(const Menu::CallBackInfo& info);

private:
    MenuFrameRate m_frameRate;
    enum Page { MAIN_PAGE = 0, OPTIONS_PAGE = 1, PAGE_COUNT = 2 };

    void buildMainPage();
    void buildOptionsPage();
    void showPage(Page page);
    // Makes an option item of the options page show another option, without a report.
    void showOption(int itemId, int index);

    Game::GameManager* m_gameManager;
    std::unique_ptr<GameHelper::SlideshowView> m_slideshow;
    std::unique_ptr<GameHelper::MenuLogicHelper> m_menuHelper;
    std::unique_ptr<Menu::MenuPage> m_pages[PAGE_COUNT];
    std::unique_ptr<GameHelper::AutoScaledFont> m_font;
    std::string m_nextState;
};

} // namespace Tarvel
