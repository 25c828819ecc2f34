/*
 * Runs the title menu: each entry builds a background slideshow, the menu font and helper and four
 * pages (main, options, controls, keys). The pages' callbacks change Settings, switch the shown
 * page or set m_nextState, which onUpdate returns after doExit has torn everything down. On the
 * keys page a chosen action waits for a key: a KeyCatcher view laid over the menu swallows key
 * events and hands the first pressed key to keyCaught, which stores the action's new key list in
 * Settings unless another action already uses that key. Leaving the options or keys page saves the
 * settings.
 */
#include "states/MenuLogic.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_Key.h"
#include "Game/GameManager.h"
#include "Game/I_View.h"
#include "Game/ViewManager.h"
#include "GameCore/GHUtil.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/ImageFader.h"
#include "GameHelper/MenuLogicHelper.h"
#include "GameHelper/SlideshowView.h"
#include "GameHelper/ViewBoxHelper.h"
#include "Menu/MenuItemChoice.h"
#include "Menu/MenuItemHelper.h"
#include "Menu/MenuItemMultiChoice.h"
#include "Menu/MenuPage.h"
#include "Menu/MenuPageBuilder.h"
#include "Util/RGBA.h"
#include "Util/StringUtils.h"
#include "profile/KeyBindings.h"
#include "profile/Settings.h"
#include "rules/Globals.h"
#include "states/ControlsView.h"
#include "states/MenuPageSetup.h"

#include <functional>
#include <utility>
#include <vector>

namespace Tarvel {

namespace {

// Item ids the pages report.
enum MainItem {
    // The ids mainMenuChoice switches on; they decide what an item does, whatever its place on the
    // page.
    MAIN_QUIT = 0,
    MAIN_START = 1,
    MAIN_OPTIONS = 2,
    MAIN_CONTROLS = 3,
    MAIN_HIGH_SCORES = 10
};
enum OptionItem {
    // The off/on items of these ids report option index 0 for off and any other index for on.
    OPTION_BACK = 0,
    OPTION_WORLD_LIFE = 3,
    OPTION_GAME_STYLE = 4,
    OPTION_MOUSE_AIM = 5,
    OPTION_SOUND = 6,
    OPTION_MUSIC = 7,
    OPTION_FULLSCREEN = 8,
    OPTION_RESOLUTION = 9,
    OPTION_KEYS = 10,
    OPTION_FIRE_ON_REST = 11
};
// The keys page's back item; its action items report their place in KeyBindings::actions().
constexpr int KEYS_BACK = 100;
// The keys page's choice of what a key pressed does (its first option adds it to the action's
// keys, its second replaces them) and its item that gives every action the layout's keys again.
constexpr int KEYS_MODE = 101;
// KEYS_BACK reaches the options page through the range check on action ids in keysChoice, so it
// must lie at or beyond the number of actions; KEYS_MODE and KEYS_DEFAULT are tested by value
// before that check.
constexpr int KEYS_DEFAULT = 102;
// The item id of a page's exit report.
constexpr int PAGE_EXIT = -1;

// An item that shows a text of its own beside its label and reports when it is chosen.
class TextOptionItem final : public Menu::MenuItemChoice<MenuLogic> {
public:
    using Menu::MenuItemChoice<MenuLogic>::MenuItemChoice;
    // Shows whatever setOptionText last stored, an empty text until then.
    std::string getOptionText() const override { return m_text; }
    void setOptionText(std::string text) { m_text = std::move(text); }

private:
    std::string m_text;
};

// Takes every key event while it is shown, so none reaches the menu, and hands on the first
// key that goes down.
class KeyCatcher final : public Game::I_View {
public:
    explicit KeyCatcher(std::function<void(unsigned char)> caught) : m_caught(std::move(caught)) {}
    void setPause(bool) override {}
    void setScreenSize(int, int) override {}
    void onUpdate(long) override {}
    void onRender() override {}
    // Non-key events go on to the views below; every key event, whether down or up, ends here, and
    // only a pressed key other than KEY_NONE reaches the callback.
    EVT::I_Event* onInput(EVT::I_Event* event) override {
        if (event->type != EVT::ET_KEY) {
            return event;
        }
        if (const auto* key = dynamic_cast<EVT::Event_Key*>(event);
            key != nullptr && key->pressed && key->key != EVT::Event_Key::KEY_NONE) {
            m_caught(static_cast<unsigned char>(key->key));
        }
        return nullptr;
    }
    Game::ViewBox getViewBox() const override { return {}; }

private:
    std::function<void(unsigned char)> m_caught;
};

// Shows the text beside the keys page's item of the action.
void setActionText(Menu::MenuPage& page, int action, const std::string& text) {
    // Only TextOptionItem entries are action items, so the mode, default and back items never
    // match here.
    for (const auto& item : page.getItemList()) {
        if (auto* keyItem = dynamic_cast<TextOptionItem*>(item.get());
            keyItem != nullptr && keyItem->getId() == action) {
            keyItem->setOptionText(text);
        }
    }
}

// Whether a key pressed on the keys page replaces the action's keys rather than adding to them.
bool replacesKeys(const Menu::MenuPage& page) {
    for (const auto& item : page.getItemList()) {
        if (const auto* mode =
                dynamic_cast<const Menu::MenuItemMultiChoice<MenuLogic>*>(item.get());
            mode != nullptr && mode->getId() == KEYS_MODE) {
            // Option index 1 of the mode item means replace; a page without a mode item adds keys.
            return mode->getSelectedIndex() == 1;
        }
    }
    return false;
}

// "J, Left".
std::string readableKeys(const std::vector<unsigned char>& keys) {
    // The separator goes only between names; an empty list gives an empty string, which
    // showActionKeys turns into CONTROLS_UNBOUND.
    std::string text;
    for (const unsigned char key : keys) {
        text +=
            (text.empty() ? "" : ", ") + KeyBindings::readableName(Input::TriggerId::forKey(key));
    }
    return text;
}

// What the item of an action waiting for a key shows: that the key will be added, or which
// keys it will replace (Escape, which Pause keeps, is not among them).
std::string waitingText(const KeyBindings::Binding& binding, bool replace) {
    const std::vector<unsigned char> replaced = KeyBindings::replacedKeys(binding);
    // The replace text appears only when replacing would drop keys, with "[KEYS]" filled in by
    // their names; an action with none to drop shows the plain waiting text even in replace mode.
    if (replace && !replaced.empty()) {
        return Util::replaceAll(CFG::get("KEYS_REPLACE_TEXT"), "[KEYS]", readableKeys(replaced));
    }
    return CFG::get("KEYS_WAITING_TEXT");
}

// The id behind the option at index, or null.
const std::string* idAt(const std::vector<std::string>& ids, int index) {
    // Example: with two ids, index 2 or -1 gives null, and optionMenuChoice then leaves the
    // setting as it was.
    return index >= 0 && index < static_cast<int>(ids.size())
               ? &ids[static_cast<std::size_t>(index)]
               : nullptr;
}

} // namespace

const std::string MenuLogic::STATE_START = "START";
const std::string MenuLogic::STATE_QUIT = "QUIT";
const std::string MenuLogic::STATE_SCORES = "SCORES";

MenuLogic::MenuLogic(Game::GameManager* gameManager) : m_gameManager(gameManager) {}

MenuLogic::~MenuLogic() {
    // Destruction runs the same teardown, so the views this state added leave the view manager
    // before their objects are deleted.
    doExit(STATE_QUIT);
}

void MenuLogic::onEnter(const std::string&, const std::string&) {
    // Whatever an earlier entry left behind would otherwise stay in the view manager.
    doExit(STATE_QUIT);
    // The menu rate starts only after doExit has put back any earlier one, so the limit remembered
    // is always the limit of play.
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
    m_slideshow = std::make_unique<GameHelper::SlideshowView>(
        renderController, globals.screenImageMaker, box.release(), fader.release(), holdTime);
    m_gameManager->getViewManager()->add(m_slideshow.get());
    m_slideshow->addImages("MENU_BACKGROUNDS", MenuPageSetup::readList("MENU_BACKGROUNDS"));

    m_font = MenuPageSetup::makeFont(m_gameManager);
    m_menuHelper = MenuPageSetup::makeMenu(m_gameManager, m_font.get());

    buildMainPage();
    buildOptionsPage();
    buildControlsPage();
    buildKeysPage();
    // m_shownPage is PAGE_COUNT after doExit, so this first showPage saves nothing.
    showPage(MAIN_PAGE);

    if (cfg.getFlag("MUSIC_ON")) {
        EVT::EventWithString music(EVT::ET_MUSIC, "TITLE_MUSIC");
        EVT::EventBus::instance().raiseEvent(&music, false);
    }
    // A choice left from an earlier entry would otherwise end the state on its first update.
    m_nextState.clear();
}

void MenuLogic::buildMainPage() {
    Menu::MenuPageBuilder<MenuLogic> builder(this);
    // The page's own exit report goes to the same callback, where mainMenuChoice meets it as
    // PAGE_EXIT.
    m_pages[MAIN_PAGE].reset(builder.makePage(&MenuLogic::mainMenuChoice));
    Menu::MenuItemHelper<MenuLogic> items(this, &MenuLogic::mainMenuChoice,
                                          m_pages[MAIN_PAGE].get());
    items.addItem(CFG::get("MAIN_MENU_START"), MAIN_START);
    items.addItem(CFG::get("MAIN_MENU_OPTIONS"), MAIN_OPTIONS);
    items.addItem(CFG::get("MAIN_MENU_HIGH_SCORES"), MAIN_HIGH_SCORES);
    items.addItem(CFG::get("MAIN_MENU_CONTROLS"), MAIN_CONTROLS);
    items.addItem(CFG::get("MAIN_MENU_QUIT"), MAIN_QUIT);
}

void MenuLogic::buildOptionsPage() {
    Settings& settings = Settings::instance();
    Menu::MenuPageBuilder<MenuLogic> builder(this);
    m_pages[OPTIONS_PAGE].reset(builder.makePage(&MenuLogic::optionMenuChoice));
    Menu::MenuItemHelper<MenuLogic> items(this, &MenuLogic::optionMenuChoice,
                                          m_pages[OPTIONS_PAGE].get());
    const std::vector<std::string> offOn = MenuPageSetup::readList("OFF_ON_MENU_OPTIONS");

    const Settings::Choices lifeOptions = settings.getLifeOptions();
    // The ids are kept in step with the labels, so optionMenuChoice can turn a reported option
    // index back into its id through idAt.
    m_lifeOptionIds = lifeOptions.ids;
    items.addItem(CFG::get("OPTION_MENU_WORLD_LIFE"), OPTION_WORLD_LIFE, lifeOptions.labels,
                  lifeOptions.current);
    const Settings::Choices gameStyles = settings.getGameStyles();
    m_gameStyleIds = gameStyles.ids;
    items.addItem(CFG::get("OPTION_MENU_GAME_STYLE"), OPTION_GAME_STYLE, gameStyles.labels,
                  gameStyles.current);
    items.addItem(CFG::get("OPTION_MENU_MOUSE_AIM"), OPTION_MOUSE_AIM, offOn,
                  settings.getMouseAimOn() ? 1 : 0);
    items.addItem(CFG::get("OPTION_MENU_FIRE_ON_REST"), OPTION_FIRE_ON_REST, offOn,
                  settings.getFireOnRest() ? 1 : 0);
    items.addItem(CFG::get("OPTION_MENU_SOUND"), OPTION_SOUND, offOn,
                  settings.getSoundOn() ? 1 : 0);
    items.addItem(CFG::get("OPTION_MENU_MUSIC"), OPTION_MUSIC, offOn,
                  settings.getMusicOn() ? 1 : 0);
    items.addItem(CFG::get("OPTION_MENU_FULLSCREEN"), OPTION_FULLSCREEN, offOn,
                  settings.getFullscreen() ? 1 : 0);
    std::vector<std::string> options;
    // The returned index marks the current resolution within options.
    const int selected = settings.getResolutions(options);
    CFG::parser().getStrings("OFFON_MENU_OPTIONS", options);
    items.addItem(CFG::get("OPTION_MENU_RESOLUTION"), OPTION_RESOLUTION, options, selected);
    items.addItem(CFG::get("OPTION_MENU_KEYS"), OPTION_KEYS);
    items.addItem(CFG::get("OPTION_MENU_BACK"), OPTION_BACK);
}

void MenuLogic::buildControlsPage() {
    Menu::MenuPageBuilder<MenuLogic> builder(this);
    m_pages[CONTROLS_PAGE].reset(builder.makePage(&MenuLogic::controlsChoice));
    Menu::MenuItemHelper<MenuLogic> items(this, &MenuLogic::controlsChoice,
                                          m_pages[CONTROLS_PAGE].get());
    items.addItem(CFG::get("OPTION_MENU_BACK"), OPTION_BACK);
}

void MenuLogic::buildKeysPage() {
    Menu::MenuPageBuilder<MenuLogic> builder(this);
    // Each item's id is the action's place in KeyBindings::actions(), so an action without a
    // settings key leaves a gap in the ids rather than shifting the later ones.
    Menu::MenuPage* page = builder.makePage(&MenuLogic::keysChoice);
    m_pages[KEYS_PAGE].reset(page);
    const Menu::MenuCallBack<MenuLogic> callBack(this, &MenuLogic::keysChoice);
    const std::vector<KeyBindings::Action>& actions = KeyBindings::actions();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i].settingsKey.empty()) {
            page->addItem(
                new TextOptionItem(CFG::get(actions[i].labelKey), static_cast<int>(i), callBack));
        }
    }
    page->addItem(
        new Menu::MenuItemMultiChoice<MenuLogic>(CFG::get("KEYS_MODE"), KEYS_MODE, callBack,
                                                 MenuPageSetup::readList("KEYS_MODE_OPTIONS"), 0));
    page->addItem(
        new Menu::MenuItemChoice<MenuLogic>(CFG::get("KEYS_DEFAULT"), KEYS_DEFAULT, callBack));
    page->addItem(
        new Menu::MenuItemChoice<MenuLogic>(CFG::get("OPTION_MENU_BACK"), KEYS_BACK, callBack));
    showActionKeys();
}

void MenuLogic::showActionKeys() {
    if (!m_pages[KEYS_PAGE]) {
        return;
    }
    const std::vector<KeyBindings::Binding> bindings =
        KeyBindings::read(CFG::get("GAME_INPUT_CFG"));
    for (const auto& item : m_pages[KEYS_PAGE]->getItemList()) {
        auto* keyItem = dynamic_cast<TextOptionItem*>(item.get());
        if (keyItem == nullptr || keyItem->getId() < 0 ||
            keyItem->getId() >= static_cast<int>(bindings.size())) {
            continue;
        }
        const std::string keys =
            readableKeys(KeyBindings::keys(bindings[static_cast<std::size_t>(keyItem->getId())]));
        keyItem->setOptionText(keys.empty() ? CFG::get("CONTROLS_UNBOUND") : keys);
    }
}

void MenuLogic::showPage(Page page) {
    // Any wait for a key ends before the page changes, so no catcher stays on top of another page.
    stopWaitingForKey();
    // What the player chose on the options and keys pages is on disk once they leave them,
    // however the run ends later.
    if ((m_shownPage == OPTIONS_PAGE || m_shownPage == KEYS_PAGE) && page != m_shownPage) {
        Settings::instance().save();
    }
    m_shownPage = page;
    if (page == OPTIONS_PAGE) {
        // The resolution list is rebuilt each time the options page is shown.
        showResolutions();
    }
    // The controls are read when they are shown, so they show the keys just chosen.
    m_controls.reset();
    if (page == CONTROLS_PAGE) {
        m_controls = std::make_unique<ControlsView>(m_gameManager);
    }
    // Each page has a title of its own.
    static const char* const l_titles[PAGE_COUNT] = {"GAME_TITLE", "OPTIONS_TITLE",
                                                     "CONTROLS_TITLE", "KEYS_TITLE"};
    // page indexes both m_pages and l_titles, so it must be a real page below PAGE_COUNT.
    m_menuHelper->setPage(m_pages[page].get(), CFG::get(l_titles[page]));
}

void MenuLogic::stopWaitingForKey() {
    if (m_keyCatcher) {
        // The catcher is only taken off the view manager; the object is kept for the next wait and
        // deleted in doExit.
        m_gameManager->getViewManager()->remove(m_keyCatcher.get());
    }
    if (m_waitingAction >= 0) {
        m_waitingAction = -1;
        // Putting the keys text back replaces the waiting text; a refusal that keyCaught writes
        // after this call stays until the next wait or rebuild.
        showActionKeys();
    }
}

void MenuLogic::keysChoice(const Menu::CallBackInfo& info) {
    Menu::MenuPage& page = *m_pages[KEYS_PAGE];
    const int count = static_cast<int>(KeyBindings::actions().size());
    // Changing the mode only rewrites the waiting action's text, and the wait itself goes on.
    if (info.itemId == KEYS_MODE) {
        // An item already waiting says what its key will do now.
        if (m_waitingAction >= 0) {
            const std::vector<KeyBindings::Binding> bindings =
                KeyBindings::read(CFG::get("GAME_INPUT_CFG"));
            setActionText(page, m_waitingAction,
                          waitingText(bindings[static_cast<std::size_t>(m_waitingAction)],
                                      replacesKeys(page)));
        }
        return;
    }
    if (info.itemId == KEYS_DEFAULT) {
        // Any wait ends first; then every action with a settings key gets an empty value and all
        // the texts are shown again.
        stopWaitingForKey();
        for (const KeyBindings::Action& action : KeyBindings::actions()) {
            if (!action.settingsKey.empty()) {
                Settings::instance().setActionKey(action.settingsKey, "");
            }
        }
        showActionKeys();
        return;
    }
    // KEYS_BACK, the page's exit report and any other id that is no action lead back to the
    // options page, and showPage saves the settings on the way.
    if (info.itemId < 0 || info.itemId >= count) {
        showPage(OPTIONS_PAGE);
        return;
    }
    // A wait for another action ends first and restores that item's text before this item shows
    // its waiting text.
    stopWaitingForKey();
    const std::vector<KeyBindings::Binding> bindings =
        KeyBindings::read(CFG::get("GAME_INPUT_CFG"));
    setActionText(page, info.itemId,
                  waitingText(bindings[static_cast<std::size_t>(info.itemId)], replacesKeys(page)));
    m_waitingAction = info.itemId;
    if (!m_keyCatcher) {
        // The lambda captures this; the catcher lives no longer than this state, since doExit
        // deletes it.
        m_keyCatcher = std::make_unique<KeyCatcher>([this](unsigned char key) { keyCaught(key); });
    }
    // On top of the menu, so the key never reaches it.
    m_gameManager->getViewManager()->add(m_keyCatcher.get());
}

void MenuLogic::keyCaught(unsigned char key) {
    const int index = m_waitingAction;
    // A key arriving after the wait has ended is dropped.
    if (index < 0) {
        return;
    }
    const KeyBindings::Action& action = KeyBindings::actions()[static_cast<std::size_t>(index)];
    std::string refusal;
    // Escape ends the wait and leaves the action's keys unchanged.
    if (key != EVT::Event_Key::KEY_ESC) {
        const std::vector<KeyBindings::Binding> bindings =
            KeyBindings::read(CFG::get("GAME_INPUT_CFG"));
        // A key another action holds is refused, with the key and that action named in
        // KEYS_TAKEN_TEXT, and nothing is stored.
        if (const KeyBindings::Action* user = KeyBindings::keyUser(bindings, key, &action)) {
            refusal = Util::replaceAll(
                Util::replaceAll(CFG::get("KEYS_TAKEN_TEXT"), "[KEY]",
                                 KeyBindings::readableName(Input::TriggerId::forKey(key))),
                "[ACTION]", CFG::get(user->labelKey));
        } else {
            // The whole list is kept, so the settings say which keys the action has.
            const KeyBindings::Binding& binding = bindings[static_cast<std::size_t>(index)];
            const std::vector<unsigned char> keys =
                KeyBindings::keysWith(binding, key, replacesKeys(*m_pages[KEYS_PAGE]));
            // Settings are written only when the new list differs from the action's current keys.
            if (keys != KeyBindings::keys(binding)) {
                Settings::instance().setActionKey(action.settingsKey, KeyBindings::keysText(keys));
            }
        }
    }
    // The wait ends before the refusal is shown, because ending it rewrites every action's text
    // through showActionKeys.
    stopWaitingForKey();
    if (!refusal.empty()) {
        setActionText(*m_pages[KEYS_PAGE], index, refusal);
    }
}

void MenuLogic::controlsChoice(const Menu::CallBackInfo&) {
    // The back item and leaving the page both go back.
    showPage(MAIN_PAGE);
}

std::string MenuLogic::onUpdate(long) {
    if (m_nextState.empty()) {
        // An empty string keeps the state running.
        return m_nextState;
    }
    const std::string next = m_nextState;
    // Everything is torn down before the next state's name goes back to the caller.
    doExit(next);
    return next;
}

void MenuLogic::doExit(const std::string&) {
    m_frameRate.leave();
    // PAGE_COUNT stands for no page shown, so the next showPage saves nothing.
    m_shownPage = PAGE_COUNT;
    if (m_keyCatcher) {
        m_gameManager->getViewManager()->remove(m_keyCatcher.get());
        m_keyCatcher.reset();
    }
    m_waitingAction = -1;
    m_controls.reset();
    if (m_slideshow) {
        m_gameManager->getViewManager()->remove(m_slideshow.get());
        m_slideshow.reset();
    }
    // The helper's view draws with the font and shows a page, so it goes first.
    m_menuHelper.reset();
    m_font.reset();
    // The pages go after the helper that shows them.
    for (std::unique_ptr<Menu::MenuPage>& page : m_pages) {
        page.reset();
    }
}

void MenuLogic::mainMenuChoice(const Menu::CallBackInfo& info) {
    switch (info.itemId) {
    case MAIN_START:
        m_nextState = STATE_START;
        break;
    case MAIN_OPTIONS:
        showPage(OPTIONS_PAGE);
        break;
    case MAIN_CONTROLS:
        showPage(CONTROLS_PAGE);
        break;
    case MAIN_HIGH_SCORES:
        m_nextState = STATE_SCORES;
        break;
    case MAIN_QUIT:
        m_nextState = STATE_QUIT;
        break;
    case PAGE_EXIT:
        // Without MENU_ESCAPE_QUITS, leaving the main page does nothing and the menu stays.
        if (CFG::parser().getFlag("MENU_ESCAPE_QUITS")) {
            m_nextState = STATE_QUIT;
        }
        break;
    default:
        break;
    }
}

void MenuLogic::showOption(int itemId, int index) {
    // Selects index on each multi-choice item of the options page with this id, and does nothing
    // while that page does not exist.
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

void MenuLogic::showResolutions() {
    if (!m_pages[OPTIONS_PAGE]) {
        return;
    }
    std::vector<std::string> options;
    const int selected = Settings::instance().getResolutions(options);
    CFG::parser().getStrings("OFFON_MENU_OPTIONS", options);
    for (const auto& item : m_pages[OPTIONS_PAGE]->getItemList()) {
        auto* choice = dynamic_cast<Menu::MenuItemMultiChoice<MenuLogic>*>(item.get());
        if (choice && choice->getId() == OPTION_RESOLUTION) {
            // The resolution item keeps its place; only its options and selection are replaced.
            choice->setOptions(options, selected);
        }
    }
}

void MenuLogic::optionMenuChoice(const Menu::CallBackInfo& info) {
    Settings& settings = Settings::instance();
    // For off/on items any index but 0 means on; the other cases ignore this value.
    const bool on = info.optionIndex != 0;
    switch (info.itemId) {
    case OPTION_WORLD_LIFE:
        if (const std::string* id = idAt(m_lifeOptionIds, info.optionIndex)) {
            settings.setLifeOption(*id);
        }
        break;
    case OPTION_GAME_STYLE:
        if (const std::string* id = idAt(m_gameStyleIds, info.optionIndex)) {
            settings.setGameStyle(*id);
        }
        break;
    case OPTION_MOUSE_AIM:
        settings.setMouseAimOn(on);
        break;
    case OPTION_FIRE_ON_REST:
        settings.setFireOnRest(on);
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
        // The resolution is passed as its shown text, not as its index.
        settings.setResolution(info.optionText);
        break;
    case OPTION_KEYS:
        showPage(KEYS_PAGE);
        break;
    case OPTION_BACK:
    case PAGE_EXIT:
        // Going back through showPage saves what was chosen on this page.
        showPage(MAIN_PAGE);
        break;
    default:
        break;
    }
}

} // namespace Tarvel
