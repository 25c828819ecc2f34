#pragma once

#include <memory>
#include <string>

namespace Game {
class GameManager;
}
namespace Input {
class InputController;
}
namespace Menu {
class MenuController;
class MenuPage;
} // namespace Menu

namespace GameHelper {

class I_MenuView;

// Ties a menu view, its input controller and a menu controller together for a logic state.
class MenuLogicHelper {
public:
    // Reads "MENU_ITEMS_WRAP" and "MENU_OPTIONS_WRAP"; the menu controller does not use keys.
    explicit MenuLogicHelper(Game::GameManager* gameManager);
    MenuLogicHelper(const MenuLogicHelper&) = delete;
    MenuLogicHelper& operator=(const MenuLogicHelper&) = delete;
    virtual ~MenuLogicHelper();

    // Replaces the view (owned from now on) and configures its input controller from the
    // file with menu item areas; a layout that cannot be read stops the program. The input
    // controller is then made the active one.
    virtual void setView(I_MenuView* view, Input::InputController* inputController,
                         const std::string& inputConfigFile);
    // The page is not owned. Stops the program when no view was set.
    virtual void setPage(Menu::MenuPage* page, const std::string& title);

    Menu::MenuController* getMenuController() const { return m_menuController.get(); }
    I_MenuView* getView() const { return m_view.get(); }

private:
    void dropView();

    Game::GameManager* m_gameManager;
    std::unique_ptr<Menu::MenuController> m_menuController;
    Menu::MenuPage* m_page = nullptr;
    std::unique_ptr<I_MenuView> m_view;
};

} // namespace GameHelper
