#include "PausedLogic.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/MenuLogicHelper.h"
#include "GameHelper/MenuView.h"
#include "Globals.h"
#include "Input/InputController.h"
#include "MatSys/MaterialSystemFacade.h"
#include "MatSys/TextureStore.h"
#include "Menu/MenuItemHelper.h"
#include "Menu/MenuPageBuilder.h"
#include "ModelSys/ModelSystemFacade.h"
#include "ScreenAreaRenderer.h"

namespace Tarvel {

const std::string PausedLogic::STATE_QUIT = "QUIT";

namespace {

// Item ids of the pause menu and of the page that asks before ending the game; a page exit
// reports -1.
constexpr int QUIT_ITEM = 0;
constexpr int RESUME_ITEM = 1;
constexpr int CONFIRM_NO_ITEM = 2;
constexpr int CONFIRM_YES_ITEM = 3;
constexpr int PAGE_EXIT = -1;

// Told by the destructor: the game is going away, so nothing is resumed.
const std::string DELETED = "DELETED";

} // namespace

PausedLogic::PausedLogic(Game::GameManager* gameManager) : gameManager(gameManager) {}

PausedLogic::~PausedLogic() {
    doExit(DELETED);
}

void PausedLogic::setPause(bool) {}

void PausedLogic::onEnter(const std::string& from, const std::string&) {
    removeMenu();
    Globals& globals = Globals::instance();
    ModelSys::ModelSystemFacade* models = globals.modelSystem;
    font = std::make_unique<GameHelper::AutoScaledFont>(gameManager, globals.fontManager, "MENU");

    const std::string textureName = CFG::get("MENU_FONT_TEXTURE");
    MatSys::I_Texture* texture =
        textureName.empty()
            ? nullptr
            : models->getMaterialFacade()->getTextureStore()->get(textureName, true);
    auto* input = new Input::InputController("MENU", globals.screenAreaRenderer);
    auto* view = new GameHelper::MenuView(gameManager->getRenderController(), input, font.get(),
                                          texture, models->getColor(CFG::get("MENU_ITEM_COLOR")),
                                          models->getColor(CFG::get("MENU_SELECTED_ITEM_COLOR")));
    menuHelper = std::make_unique<GameHelper::MenuLogicHelper>(gameManager);
    menuHelper->setView(view, input, CFG::get("MENU_INPUT_CFG"));

    page.reset(Menu::MenuPageBuilder<PausedLogic>(this).makePage(&PausedLogic::menuChoice));
    Menu::MenuItemHelper<PausedLogic> items(this, &PausedLogic::menuChoice, page.get());
    items.addItem(CFG::get("PAUSE_MENU_QUIT"), QUIT_ITEM);
    items.addItem(CFG::get("PAUSE_MENU_RESUME"), RESUME_ITEM);
    menuHelper->setPage(page.get(), CFG::get("PAUSED_TITLE"));

    // Ending a game is asked again, "no" first: the inputs that choose in the menu also fire
    // and turn in the game, and one press of them must not throw a game away.
    confirmPage.reset(
        Menu::MenuPageBuilder<PausedLogic>(this).makePage(&PausedLogic::confirmChoice));
    Menu::MenuItemHelper<PausedLogic> confirmItems(this, &PausedLogic::confirmChoice,
                                                   confirmPage.get());
    confirmItems.addItem(CFG::get("PAUSE_MENU_CONFIRM_NO"), CONFIRM_NO_ITEM);
    confirmItems.addItem(CFG::get("PAUSE_MENU_CONFIRM_YES"), CONFIRM_YES_ITEM);

    fromState = from;
    nextState.clear();
}

void PausedLogic::menuChoice(const Menu::CallBackInfo& info) {
    switch (info.itemId) {
    case QUIT_ITEM:
        askToQuit();
        break;
    case RESUME_ITEM:
        nextState = fromState;
        break;
    case PAGE_EXIT:
        if (CFG::parser().getFlag("MENU_ESCAPE_QUITS")) {
            askToQuit();
        } else {
            nextState = fromState;
        }
        break;
    default:
        break;
    }
}

void PausedLogic::confirmChoice(const Menu::CallBackInfo& info) {
    if (info.itemId == CONFIRM_YES_ITEM) {
        nextState = STATE_QUIT;
    } else if (menuHelper && page) {
        // "No" and leaving the page go back to the pause menu.
        menuHelper->setPage(page.get(), CFG::get("PAUSED_TITLE"));
    }
}

void PausedLogic::askToQuit() {
    if (menuHelper && confirmPage) {
        menuHelper->setPage(confirmPage.get(), CFG::get("PAUSE_MENU_CONFIRM"));
    }
}

std::string PausedLogic::onUpdate(long) {
    if (nextState.empty()) {
        return "";
    }
    const std::string next = nextState;
    doExit("");
    if (next == STATE_QUIT) {
        Game::LogicController* logic = Globals::instance().logicController;
        if (Game::I_LogicState* game = logic ? logic->getState(fromState) : nullptr) {
            game->doExit("PAUSED");
        }
    }
    return next;
}

void PausedLogic::doExit(const std::string& exitCode) {
    if (exitCode != DELETED) {
        EVT::EventBus::instance().raiseEvent(EVT::ET_RESUME, false);
    }
    removeMenu();
}

void PausedLogic::removeMenu() {
    // The helper first: it removes the view, which draws the page with the font.
    menuHelper.reset();
    page.reset();
    confirmPage.reset();
    font.reset();
    nextState.clear();
}

} // namespace Tarvel
