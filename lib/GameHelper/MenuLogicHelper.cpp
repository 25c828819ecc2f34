/*
 * Owns a menu controller and a menu view and keeps that view registered with the game manager's
 * view manager. It also sets up an input controller whose areas follow the view's item boxes.
 * setView must come before setPage, which hands the same page to both the controller and the view.
 */
#include "GameHelper/MenuLogicHelper.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_InputController.h"
#include "Game/GameManager.h"
#include "Game/ViewManager.h"
#include "GameHelper/I_MenuView.h"
#include "GameHelper/MenuScreenArea.h"
#include "Input/InputController.h"
#include "Menu/MenuController.h"
#include "Util/Fatal.h"

namespace GameHelper {

MenuLogicHelper::MenuLogicHelper(Game::GameManager* gameManager)
    : m_gameManager(gameManager), m_menuController(std::make_unique<Menu::MenuController>()) {
    m_menuController->setUseKeys(false);
    m_menuController->setItemsWrap(CFG::parser().getFlag("MENU_ITEMS_WRAP"));
    m_menuController->setOptionsWrap(CFG::parser().getFlag("MENU_OPTIONS_WRAP"));
}

// The view leaves the view manager before it is deleted, and the controller's page is cleared
// before the controller itself goes.
MenuLogicHelper::~MenuLogicHelper() {
    dropView();
    m_menuController->setPage(nullptr);
    m_menuController.reset();
}

void MenuLogicHelper::dropView() {
    if (m_view) {
        m_gameManager->getViewManager()->remove(m_view.get());
        m_view.reset();
    }
}

void MenuLogicHelper::setView(I_MenuView* view, Input::InputController* inputController,
                              const std::string& inputConfigFile) {
    // Any earlier view is unregistered and deleted first, so this helper never has two views in
    // the view manager.
    dropView();
    m_view.reset(view);
    m_gameManager->getViewManager()->add(view);
    // The factory lives only for this call, but the areas it makes keep the view pointer and are
    // only valid while the view is.
    MenuScreenAreaFactory factory(view, inputConfigFile);
    if (inputController == nullptr) {
        FATAL_ABORT("Failed to create MENU InputController using " + inputConfigFile +
                    ": no input controller was given");
    }
    if (!inputController->init(inputConfigFile, &factory)) {
        Util::stopOnDataFault("Failed to create MENU InputController using " + inputConfigFile +
                              ": " + inputController->getProblem());
    }
    EVT::Event_InputController choose(EVT::ET_INPUT_CONTROLLER, inputController->getName(), 1);
    EVT::EventBus::instance().raiseEvent(&choose, false);
}

void MenuLogicHelper::setPage(Menu::MenuPage* page, const std::string& title) {
    if (!m_view) {
        FATAL_ABORT("Must call setView before setpage");
    }
    m_page = page;
    m_menuController->setPage(page);
    m_view->setPage(page, title);
}

} // namespace GameHelper
