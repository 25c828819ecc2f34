#include "states/PausedLogic.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/MenuLogicHelper.h"
#include "Menu/MenuItemHelper.h"
#include "Menu/MenuPageBuilder.h"
#include "rules/Globals.h"
#include "states/ControlsView.h"
#include "states/MenuPageSetup.h"

namespace Tarvel {

const std::string PausedLogic::STATE_QUIT = "QUIT";

namespace {

// Item ids of the pause menu and of the page that asks before ending the game; a page exit
// reports -1.
constexpr int QUIT_ITEM = 0;
constexpr int RESUME_ITEM = 1;
constexpr int CONFIRM_NO_ITEM = 2;
constexpr int CONFIRM_YES_ITEM = 3;
constexpr int CONTROLS_ITEM = 4;
constexpr int PAGE_EXIT = -1;

// Told by the destructor: the game is going away, so nothing is resumed.
const std::string DELETED = "DELETED";

} // namespace

PausedLogic::PausedLogic(Game::GameManager* gameManager, bool replay)
    : m_gameManager(gameManager), m_replay(replay) {}

PausedLogic::~PausedLogic() {
    doExit(DELETED);
}

// A "RESUME" while the menu is up (the menu layout gives it to P, the key that paused) goes back
// to the game as "Play on" does.
void PausedLogic::setPause(bool paused) {
    if (!paused && m_menuHelper && m_nextState.empty()) {
        m_nextState = m_fromState;
    }
}

void PausedLogic::onEnter(const std::string& from, const std::string&) {
    removeMenu();
    m_frameRate.enter();
    m_font = MenuPageSetup::makeFont(m_gameManager);
    m_menuHelper = MenuPageSetup::makeMenu(m_gameManager, m_font.get());

    m_page.reset(Menu::MenuPageBuilder<PausedLogic>(this).makePage(&PausedLogic::menuChoice));
    Menu::MenuItemHelper<PausedLogic> items(this, &PausedLogic::menuChoice, m_page.get());
    items.addItem(text("QUIT"), QUIT_ITEM);
    items.addItem(text("RESUME"), RESUME_ITEM);
    items.addItem(text("CONTROLS"), CONTROLS_ITEM);
    m_menuHelper->setPage(m_page.get(), CFG::get("PAUSED_TITLE"));

    // Ending a game is asked again, "no" first: the inputs that choose in the menu also fire
    // and turn in the game, and one press of them must not throw a game away.
    m_confirmPage.reset(
        Menu::MenuPageBuilder<PausedLogic>(this).makePage(&PausedLogic::confirmChoice));
    Menu::MenuItemHelper<PausedLogic> confirmItems(this, &PausedLogic::confirmChoice,
                                                   m_confirmPage.get());
    confirmItems.addItem(text("CONFIRM_NO"), CONFIRM_NO_ITEM);
    confirmItems.addItem(text("CONFIRM_YES"), CONFIRM_YES_ITEM);

    m_controlsPage.reset(
        Menu::MenuPageBuilder<PausedLogic>(this).makePage(&PausedLogic::controlsChoice));
    Menu::MenuItemHelper<PausedLogic>(this, &PausedLogic::controlsChoice, m_controlsPage.get())
        .addItem(CFG::get("OPTION_MENU_BACK"), RESUME_ITEM);

    m_fromState = from;
    m_nextState.clear();
}

void PausedLogic::menuChoice(const Menu::CallBackInfo& info) {
    switch (info.itemId) {
    case QUIT_ITEM:
        askToQuit();
        break;
    case RESUME_ITEM:
        m_nextState = m_fromState;
        break;
    case CONTROLS_ITEM:
        if (m_menuHelper && m_controlsPage) {
            m_controls = std::make_unique<ControlsView>(m_gameManager,
                                                        m_replay ? ControlsView::Layout::REPLAY
                                                                 : ControlsView::Layout::GAME);
            m_menuHelper->setPage(m_controlsPage.get(), CFG::get("CONTROLS_TITLE"));
        }
        break;
    case PAGE_EXIT:
        if (CFG::parser().getFlag("MENU_ESCAPE_QUITS")) {
            askToQuit();
        } else {
            m_nextState = m_fromState;
        }
        break;
    default:
        break;
    }
}

void PausedLogic::confirmChoice(const Menu::CallBackInfo& info) {
    if (info.itemId == CONFIRM_YES_ITEM) {
        m_nextState = STATE_QUIT;
    } else if (m_menuHelper && m_page) {
        // "No" and leaving the page go back to the pause menu.
        m_menuHelper->setPage(m_page.get(), CFG::get("PAUSED_TITLE"));
    }
}

void PausedLogic::controlsChoice(const Menu::CallBackInfo&) {
    m_controls.reset();
    if (m_menuHelper && m_page) {
        m_menuHelper->setPage(m_page.get(), CFG::get("PAUSED_TITLE"));
    }
}

void PausedLogic::askToQuit() {
    if (m_menuHelper && m_confirmPage) {
        m_menuHelper->setPage(m_confirmPage.get(), text("CONFIRM"));
    }
}

std::string PausedLogic::text(const std::string& key) const {
    return CFG::get((m_replay ? "REPLAY_PAUSE_MENU_" : "PAUSE_MENU_") + key);
}

std::string PausedLogic::onUpdate(long) {
    if (m_nextState.empty()) {
        return "";
    }
    const std::string next = m_nextState;
    doExit("");
    if (next == STATE_QUIT) {
        Game::LogicController* logic = Globals::instance().logicController;
        if (Game::I_LogicState* game = logic ? logic->getState(m_fromState) : nullptr) {
            game->doExit("PAUSED");
        }
    }
    return next;
}

void PausedLogic::doExit(const std::string& exitCode) {
    m_frameRate.leave();
    if (exitCode != DELETED) {
        EVT::EventBus::instance().raiseEvent(EVT::ET_RESUME, false);
    }
    removeMenu();
}

void PausedLogic::removeMenu() {
    // The helper first: it removes the view, which draws the page with the font.
    m_controls.reset();
    m_menuHelper.reset();
    m_page.reset();
    m_confirmPage.reset();
    m_controlsPage.reset();
    m_font.reset();
    m_nextState.clear();
}

} // namespace Tarvel
