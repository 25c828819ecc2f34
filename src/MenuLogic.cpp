/*
 * Runs the title screen as a logic state: a background slideshow, a main page and an options page.
 * onEnter first tears down anything left over, then builds the slideshow, font, input controller,
 * menu view, helper and both pages from the configuration, reading the shared services from
 * Globals. The page callbacks only switch pages, write settings, or record m_nextState. onUpdate
 * reports that recorded state and tears the screen down through doExit, which the destructor also
 * calls.
 */
#include "MenuLogic.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "Game/GameManager.h"
#include "Game/ViewManager.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/GHUtil.h"
#include "GameHelper/ImageFader.h"
#include "GameHelper/MenuLogicHelper.h"
#include "GameHelper/MenuView.h"
#include "GameHelper/SlideshowView.h"
#include "GameHelper/ViewBoxHelper.h"
#include "Globals.h"
#include "Input/InputController.h"
#include "MatSys/MaterialSystemFacade.h"
#include "MatSys/TextureStore.h"
#include "Menu/MenuItemHelper.h"
#include "Menu/MenuItemMultiChoice.h"
#include "Menu/MenuPage.h"
#include "Menu/MenuPageBuilder.h"
#include "ModelSys/ModelSystemFacade.h"
#include "ScreenAreaRenderer.h"
#include "Settings.h"
#include "Util/RGBA.h"

#include <vector>

namespace Tarvel {

namespace {

// Item ids the pages report.
enum MainItem { MAIN_QUIT = 0, MAIN_START = 1, MAIN_OPTIONS = 2, MAIN_HIGH_SCORES = 10 };
enum OptionItem {
    OPTION_BACK = 0,
    OPTION_WORLD_LIFE = 3,
    OPTION_GAME_STYLE = 4,
    OPTION_MOUSE_AIM = 5,
    OPTION_SOUND = 6,
    OPTION_MUSIC = 7,
    OPTION_FULLSCREEN = 8,
    OPTION_RESOLUTION = 9
};
// The game style played by pointing, with mouse aiming on.
const std::string HEADTRACKER = "HEADTRACKER";
// The item id of a page's exit report.
constexpr int PAGE_EXIT = -1;

// Returns an empty list when the key holds no strings.
std::vector<std::string> readList(const std::string& key) {
    std::vector<std::string> list;
    CFG::parser().getStrings(key, list);
    return list;
}

// A missing model system or an unset texture name gives a null texture rather than a failed
// lookup.
MatSys::I_Texture* menuTexture(ModelSys::ModelSystemFacade* modelSystem) {
    const std::string name = CFG::get("MENU_FONT_TEXTURE");
    if (name.empty() || modelSystem == nullptr) {
        return nullptr;
    }
    return modelSystem->getMaterialFacade()->getTextureStore()->get(name, true);
}

// The configuration key names a colour, which the model system resolves; without a model system
// the colour is null.
MatSys::I_Color* menuColor(ModelSys::ModelSystemFacade* modelSystem, const std::string& key) {
    return modelSystem ? modelSystem->getColor(CFG::get(key)) : nullptr;
}

} // namespace

const std::string MenuLogic::STATE_START = "START";
const std::string MenuLogic::STATE_QUIT = "QUIT";
const std::string MenuLogic::STATE_SCORES = "SCORES";

MenuLogic::MenuLogic(Game::GameManager* gameManager) : m_gameManager(gameManager) {}

MenuLogic::~MenuLogic() {
    doExit(STATE_QUIT);
}

void MenuLogic::setPause(bool) {}

// Both arguments are ignored, so every entry builds the same screen from the current settings and
// configuration.
void MenuLogic::onEnter(const std::string&, const std::string&) {
    // Whatever an earlier entry left behind would otherwise stay in the view manager.
    doExit(STATE_QUIT);
    m_frameRate.enter();
    Globals& globals = Globals::instance();
    CFG::InfoParser& cfg = CFG::parser();
    Render::I_RenderController* renderController = m_gameManager->getRenderController();

    // Everything read before the slideshow takes the fader and the box, so a bad number
    // leaks nothing.
    auto fader = std::make_unique<GameHelper::ImageFader>(
        nullptr, GameHelper::GHUtil::getColorFromCfg("MENU_BACKGROUNDS_FADE_FROM"),
        GameHelper::GHUtil::getColorFromCfg("MENU_BACKGROUNDS_FADE_TO"),
        cfg.getNumber<unsigned long>("MENU_BACKGROUNDS_FADE_DURATION"));
    auto box = std::make_unique<GameHelper::ViewBoxHelper>("MENU_BACKGROUND_VIEW_BOX");
    const auto holdTime = cfg.getNumber<unsigned long>("MENU_BACKGROUNDS_IMAGE_DELAY");
    // The slideshow takes the fader and the box only here, through release, once every number they
    // need has been read.
    m_slideshow = std::make_unique<GameHelper::SlideshowView>(
        renderController, globals.screenImageMaker, box.release(), fader.release(), holdTime);
    // The view manager holds a raw pointer to the slideshow, so doExit removes it before the
    // slideshow is destroyed.
    m_gameManager->getViewManager()->add(m_slideshow.get());
    m_slideshow->addImages("MENU_BACKGROUNDS", readList("MENU_BACKGROUNDS"));

    m_font =
        std::make_unique<GameHelper::AutoScaledFont>(m_gameManager, globals.fontManager, "MENU");
    auto* input = new Input::InputController("MENU", globals.screenAreaRenderer);
    auto* view = new GameHelper::MenuView(
        renderController, input, m_font.get(), menuTexture(globals.modelSystem),
        menuColor(globals.modelSystem, "MENU_ITEM_COLOR"),
        menuColor(globals.modelSystem, "MENU_SELECTED_ITEM_COLOR"));
    m_menuHelper = std::make_unique<GameHelper::MenuLogicHelper>(m_gameManager);
    m_menuHelper->setView(view, input, CFG::get("MENU_INPUT_CFG"));

    // Both pages are built before either is shown. This way the Options item can switch to a page
    // that already exists.
    buildMainPage();
    buildOptionsPage();
    showPage(MAIN_PAGE);

    if (cfg.getFlag("MUSIC_ON")) {
        EVT::EventWithString music(EVT::ET_MUSIC, "TITLE_MUSIC");
        EVT::EventBus::instance().raiseEvent(&music, false);
    }
    // Clearing this stops a choice left over from an earlier visit from ending the menu on its
    // first update.
    m_nextState.clear();
}

void MenuLogic::buildMainPage() {
    Menu::MenuPageBuilder<MenuLogic> builder(this);
    m_pages[MAIN_PAGE].reset(builder.makePage(&MenuLogic::mainMenuChoice));
    Menu::MenuItemHelper<MenuLogic> items(this, &MenuLogic::mainMenuChoice,
                                          m_pages[MAIN_PAGE].get());
    items.addItem(CFG::get("MAIN_MENU_START"), MAIN_START);
    items.addItem(CFG::get("MAIN_MENU_OPTIONS"), MAIN_OPTIONS);
    items.addItem(CFG::get("MAIN_MENU_HIGH_SCORES"), MAIN_HIGH_SCORES);
    items.addItem(CFG::get("MAIN_MENU_QUIT"), MAIN_QUIT);
}

void MenuLogic::buildOptionsPage() {
    Settings& settings = Settings::instance();
    Menu::MenuPageBuilder<MenuLogic> builder(this);
    m_pages[OPTIONS_PAGE].reset(builder.makePage(&MenuLogic::optionMenuChoice));
    Menu::MenuItemHelper<MenuLogic> items(this, &MenuLogic::optionMenuChoice,
                                          m_pages[OPTIONS_PAGE].get());
    const std::vector<std::string> offOn = readList("OFF_ON_MENU_OPTIONS");

    std::vector<std::string> options;
    // Fills options with the life choices and returns the index of the current one, which the item
    // starts on.
    int selected = settings.getLifeOptions(options);
    items.addItem(CFG::get("OPTION_MENU_WORLD_LIFE"), OPTION_WORLD_LIFE, options, selected);
    options.clear();
    selected = settings.getGameStyles(options);
    items.addItem(CFG::get("OPTION_MENU_GAME_STYLE"), OPTION_GAME_STYLE, options, selected);
    // Off/on items use index 0 for off and 1 for on, matching how optionMenuChoice turns
    // optionIndex into a flag.
    items.addItem(CFG::get("OPTION_MENU_MOUSE_AIM"), OPTION_MOUSE_AIM, offOn,
                  settings.getMouseAimOn() ? 1 : 0);
    items.addItem(CFG::get("OPTION_MENU_SOUND"), OPTION_SOUND, offOn,
                  settings.getSoundOn() ? 1 : 0);
    items.addItem(CFG::get("OPTION_MENU_MUSIC"), OPTION_MUSIC, offOn,
                  settings.getMusicOn() ? 1 : 0);
    items.addItem(CFG::get("OPTION_MENU_FULLSCREEN"), OPTION_FULLSCREEN, offOn,
                  settings.getFullscreen() ? 1 : 0);
    options.clear();
    selected = settings.getResolutions(options);
    CFG::parser().getStrings("OFFON_MENU_OPTIONS", options);
    items.addItem(CFG::get("OPTION_MENU_RESOLUTION"), OPTION_RESOLUTION, options, selected);
    items.addItem(CFG::get("OPTION_MENU_BACK"), OPTION_BACK);
}

// Any page other than the options page gets the game title.
void MenuLogic::showPage(Page page) {
    // Each page has a title of its own.
    m_menuHelper->setPage(m_pages[page].get(),
                          CFG::get(page == OPTIONS_PAGE ? "OPTIONS_TITLE" : "GAME_TITLE"));
}

// An empty string keeps the menu running. Otherwise the menu is torn down here, outside the
// callbacks that set the state, and the state is returned; for example, choosing Start returns
// "START".
std::string MenuLogic::onUpdate(long) {
    if (m_nextState.empty()) {
        return m_nextState;
    }
    const std::string next = m_nextState;
    doExit(next);
    return next;
}

// Safe to call repeatedly: every step checks for or resets an owner, so the destructor's call
// after onUpdate's call does nothing harmful.
void MenuLogic::doExit(const std::string&) {
    m_frameRate.leave();
    if (m_slideshow) {
        m_gameManager->getViewManager()->remove(m_slideshow.get());
        m_slideshow.reset();
    }
    // The helper's view draws with the font and shows a page, so it goes first.
    m_menuHelper.reset();
    m_font.reset();
    for (std::unique_ptr<Menu::MenuPage>& page : m_pages) {
        page.reset();
    }
}

// Escape on the main page quits only when MENU_ESCAPE_QUITS is set; otherwise it is ignored.
void MenuLogic::mainMenuChoice(const Menu::CallBackInfo& info) {
    switch (info.itemId) {
    case MAIN_START:
        m_nextState = STATE_START;
        break;
    case MAIN_OPTIONS:
        showPage(OPTIONS_PAGE);
        break;
    case MAIN_HIGH_SCORES:
        m_nextState = STATE_SCORES;
        break;
    case MAIN_QUIT:
        m_nextState = STATE_QUIT;
        break;
    case PAGE_EXIT:
        if (CFG::parser().getFlag("MENU_ESCAPE_QUITS")) {
            m_nextState = STATE_QUIT;
        }
        break;
    default:
        break;
    }
}

// Only multi-choice items are matched by id. Other items, such as Back, fail the cast and are
// skipped.
void MenuLogic::showOption(int itemId, int index) {
    if (!m_pages[OPTIONS_PAGE]) {
        return;
    }
    for (const auto& item : m_pages[OPTIONS_PAGE]->getItemList()) {
        auto* choice = dynamic_cast<Menu::MenuItemMultiChoice<MenuLogic>*>(item.get());
        if (choice && choice->getId() == itemId) {
            choice->setSelectedIndex(index);
        }
    }
}

void MenuLogic::optionMenuChoice(const Menu::CallBackInfo& info) {
    Settings& settings = Settings::instance();
    // Any index other than 0 counts as on for the off/on items. Items with named choices use
    // optionText instead.
    const bool on = info.optionIndex != 0;
    switch (info.itemId) {
    case OPTION_WORLD_LIFE:
        settings.setLifeOption(info.optionText);
        break;
    case OPTION_GAME_STYLE:
        settings.setGameStyle(info.optionText);
        // This style is played by pointing: mouse aiming comes on with it, at once.
        if (info.optionText == HEADTRACKER) {
            settings.setMouseAimOn(true);
            showOption(OPTION_MOUSE_AIM, 1);
        }
        break;
    case OPTION_MOUSE_AIM:
        settings.setMouseAimOn(on);
        break;
    case OPTION_SOUND:
        settings.setSoundOn(on);
        break;
    case OPTION_MUSIC:
        settings.setMusicOn(on);
        break;
    case OPTION_FULLSCREEN:
        settings.setFullscreen(on);
        break;
    case OPTION_RESOLUTION:
        settings.setResolution(info.optionText);
        break;
    // Back and Escape on the options page both return to the main page without leaving the menu.
    case OPTION_BACK:
    case PAGE_EXIT:
        showPage(MAIN_PAGE);
        break;
    default:
        break;
    }
}

} // namespace Tarvel
