#include "states/MenuLogic.h"

#include "CFG/Global.h"
#include "EVT/Event.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_Key.h"
#include "EVT/Event_Update.h"
#include "Font/FontManager.h"
#include "Game/GLFWApp/GLFWApp.h"
#include "Game/GameManager.h"
#include "Game/I_LogicState.h"
#include "Game/LogicController.h"
#include "Input/ActionId.h"
#include "Input/InputController.h"
#include "Input/Switch.h"
#include "Input/SwitchController.h"
#include "Render/OGL/Controller.h"
#include "profile/KeyBindings.h"
#include "profile/Settings.h"
#include "rules/Globals.h"

#include "support/TempDir.h"
#include "support/game/GameGLFixture.h"
#include "support/game/LogicStateTestSupport.h"
#include "support/game/RecordingFonts.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using GameTest::Drawn;
using GameTest::GameGL;
using GameTest::Keys;

const std::string FONTS = "/usr/share/fonts/truetype/dejavu";

// The menus over the whole window: two backgrounds (navy, then purple) and DejaVu text, the
// current item red and the others green. The settings start with every option item at its
// first option except mouse aiming and full screen.
const Keys MENU_KEYS = {
    {"MENU_BACKGROUNDS", "background.NMIP.NCMP.tga, crate.NMIP.NCMP.tga"},
    {"MENU_BACKGROUNDS_BOX", "0,0,100,100"},
    {"MENU_BACKGROUNDS_KEEP_RATIO", "NO"},
    {"MENU_BACKGROUNDS_ALLOW_BIGGER", "YES"},
    {"MENU_BACKGROUNDS_ALLOW_SMALLER", "YES"},
    {"MENU_BACKGROUNDS_FADE_FROM", "FFFFFFFF"},
    {"MENU_BACKGROUNDS_FADE_TO", "000000FF"},
    {"MENU_BACKGROUNDS_FADE_DURATION", "100"},
    {"MENU_BACKGROUNDS_IMAGE_DELAY", "1000"},
    {"MENU_BACKGROUND_VIEW_BOX", "0,0,100,100"},
    {"MENU_FONT_NAME", "DejaVuSans.ttf"},
    {"MENU_FONT_SIZES", ""},
    {"MENU_FONT_WIDTH_PER", "3"},
    {"MENU_FONT_HEIGHT_PER", "5"},
    {"MENU_ROW_GAP", "4"},
    {"MENU_FONT_TEXTURE", ""},
    {"MENU_ITEM_COLOR", "00FF00FF"},
    {"MENU_SELECTED_ITEM_COLOR", "FF0000FF"},
    {"MENU_INPUT_CFG", TestSupport::dataPath("states/G/menu.cfg")},
    {"MENU_INPUT_BOX", "0,0,100,100"},
    {"MENU_TITLE_X_PER", "5"},
    {"MENU_TITLE_Y_PER", "10"},
    {"MENU_X_PER", "10"},
    {"MENU_Y_PER", "30"},
    {"MENU_OPTION_X_PER", "60"},
    {"MENU_SELECT_PREFIX", "> "},
    {"MENU_SELECT_POSTFIX", ""},
    {"MENU_ITEM_PREFIX", ""},
    {"MENU_ITEM_POSTFIX", ""},
    {"MENU_CAMERA_XYZ_FACE_UP", "0,0,0 0,0,-1 0,1,0"},
    {"MENU_ITEMS_WRAP", "NO"},
    {"MENU_OPTIONS_WRAP", "NO"},
    {"GAME_TITLE", "Tarvel"},
    {"MAIN_MENU_START", "Start"},
    {"MAIN_MENU_OPTIONS", "Options"},
    {"MAIN_MENU_CONTROLS", "Controls"},
    {"MAIN_MENU_QUIT", "Quit"},
    {"OPTION_MENU_WORLD_LIFE", "Life"},
    {"OPTION_MENU_GAME_STYLE", "Style"},
    {"OPTION_MENU_MOUSE_AIM", "Mouse aim"},
    {"OPTION_MENU_FIRE_ON_REST", "Fire on rest"},
    {"OPTION_MENU_SOUND", "Sound"},
    {"OPTION_MENU_MUSIC", "Music"},
    {"OPTION_MENU_FULLSCREEN", "Full screen"},
    {"OPTION_MENU_RESOLUTION", "Resolution"},
    {"OPTION_MENU_KEYS", "Keys"},
    {"OPTION_MENU_BACK", "Back"},
    // The controls: labels yellow, inputs cyan, from a layout of keys of its own.
    {"GAME_INPUT_CFG", TestSupport::dataPath("states/G/controls.cfg")},
    {"CONTROLS_TITLE", "Controls"},
    {"KEYS_TITLE", "Keys"},
    {"CONTROLS_TURN_LEFT", "Turn left"},
    {"CONTROLS_TURN_RIGHT", "Turn right"},
    {"CONTROLS_FIRE", "Fire"},
    {"CONTROLS_PAUSE", "Pause"},
    {"CONTROLS_MOUSE_AIM", "Mouse aiming"},
    {"CONTROLS_DWELL", "Pointer at rest"},
    {"CONTROLS_UNBOUND", "none"},
    {"KEYS_WAITING_TEXT", "Add: press a key"},
    {"KEYS_REPLACE_TEXT", "Replace [KEYS]"},
    {"KEYS_MODE", "A new key"},
    {"KEYS_MODE_OPTIONS", "is added, replaces"},
    {"KEYS_DEFAULT", "Default keys"},
    {"KEYS_TAKEN_TEXT", "[KEY] is for [ACTION]"},
    {"CONTROLS_FONT_WIDTH_PER", "2"},
    {"CONTROLS_FONT_HEIGHT_PER", "4"},
    {"CONTROLS_YPER", "50"},
    {"CONTROLS_LABEL_XPER", "10"},
    {"CONTROLS_INPUTS_XPER", "40"},
    {"CONTROLS_LABEL_COLOR", "FFFF00FF"},
    {"CONTROLS_INPUTS_COLOR", "00FFFFFF"},
    {"OFF_ON_MENU_OPTIONS", "Off, On"},
    {"OFFON_MENU_OPTIONS", ""},
    {"MENU_ESCAPE_QUITS", ""},
    {"MUSIC_ON", "NO"},
    {"LIFE_OPTIONS_LIST", "Short, Long"},
    {"LIFE_OPTION", "Short"},
    {"GAME_STYLES_LIST", "Classic, Modern"},
    {"GAME_STYLE", "Classic"},
    {"MOUSE_AIM_ON", "YES"},
    {"SOUND_ON", "NO"},
    {"FULLSCREEN_ON", "YES"},
};

Keys withMenuKeys(const Keys& changes) {
    Keys keys = MENU_KEYS;
    keys.insert(keys.end(), changes.begin(), changes.end());
    return keys;
}

// A flag value and what it should do.
using FlagCase = std::pair<std::string, bool>;

// Test names from the flag values: "YES", "yes", "empty".
std::string flagName(const ::testing::TestParamInfo<FlagCase>& info) {
    const std::string value = info.param.first;
    return value.empty() ? "empty" : value;
}

// Stands for the game and the exit: records how it was entered and leaves with the code it
// is given.
class OtherState : public Game::I_LogicState {
public:
    explicit OtherState(std::vector<std::string>& entries) : m_entries(entries) {}
    void setPause(bool) override {}
    void onEnter(const std::string& from, const std::string& code) override {
        m_entries.push_back(from + ":" + code);
    }
    std::string onUpdate(long) override {
        std::string code;
        code.swap(leaveWith);
        return code;
    }
    void doExit(const std::string&) override {}

    std::string leaveWith;

private:
    std::vector<std::string>& m_entries;
};

void raise(EVT::I_Event& event) {
    EVT::EventBus::instance().raiseEvent(&event, false);
}

void update(long ms = 10) {
    EVT::Event_Update tick(EVT::ET_UPDATE, ms);
    raise(tick);
}

// A key stroke as the game sees it: pressed, one update, released. The menu's controller
// raises the key's menu event at that update, after the logic has run, so the state acts on
// it at the next update.
void key(char code) {
    EVT::Event_Key press(EVT::ET_KEY, code, true, 0);
    raise(press);
    update();
    EVT::Event_Key release(EVT::ET_KEY, code, false, 0);
    raise(release);
}

// A menu event naming an item by its place on the page.
void menuEvent(int type, int index) {
    EVT::EventWithString event(type, std::to_string(index));
    raise(event);
}

// Places of the items on the pages.
enum { START = 0, OPTIONS = 1, HIGH_SCORES = 2, CONTROLS = 3, QUIT = 4 };
enum {
    LIFE = 0,
    STYLE = 1,
    MOUSE_AIM = 2,
    FIRE_ON_REST = 3,
    SOUND = 4,
    MUSIC = 5,
    FULLSCREEN = 6,
    RESOLUTION = 7,
    KEYS = 8,
    BACK = 9
};
// Places on the keys page.
enum { TURN_LEFT_KEY = 0, FIRE_KEY = 2, PAUSE_KEY = 3, KEY_MODE = 4, DEFAULT_KEYS = 5 };

// The menus as the game runs them, with the game's transitions, in the real window with the
// game's services and a font manager; entered at the first update.
class MenuTest : public ::testing::Test {
protected:
    explicit MenuTest(const Keys& changes = {}) : gl(withMenuKeys(changes)) {
        Tarvel::Globals::instance().fontManager = &fonts;
        running = new OtherState(entered);
        logic.add("MENUS", new Tarvel::MenuLogic(&gl.manager),
                  {{Tarvel::MenuLogic::STATE_QUIT, "EXIT"},
                   {Tarvel::MenuLogic::STATE_START, "RUNNING"},
                   {Tarvel::MenuLogic::STATE_SCORES, "RUNNING"}});
        logic.add("RUNNING", running, {{"QUIT", "MENUS"}});
        logic.add("EXIT", new OtherState(entered), {});
        gl.manager.setLogicController(&logic);
        update();
    }

    ~MenuTest() override { Tarvel::Globals::instance().fontManager = nullptr; }

    // A frame of everything the views draw.
    void render() {
        gl.clear();
        EVT::Event frame(EVT::ET_RENDER);
        raise(frame);
    }

    bool stillInMenus() const { return entered.empty(); }

    // The texts of one frame.
    std::vector<Drawn> frame() {
        fonts.drawn.clear();
        render();
        return fonts.drawn;
    }

    // The texts of one frame drawn in the colour.
    std::vector<std::string> texts(unsigned int rgba) {
        std::vector<std::string> out;
        for (const Drawn& d : frame()) {
            if (d.rgba == rgba) {
                out.push_back(d.text);
            }
        }
        return out;
    }

    bool shows(const std::string& text) {
        const std::vector<Drawn> drawn = frame();
        return std::any_of(drawn.begin(), drawn.end(),
                           [&text](const Drawn& d) { return d.text == text; });
    }

    GameGL gl;
    GameTest::RecordingFonts fonts;
    std::vector<std::string> entered;
    OtherState* running;
    Game::LogicController logic;
};

struct MainMenu : MenuTest {};

TEST_F(MainMenu, StartAndQuitLeaveAtTheNextUpdate) {
    key(EVT::Event_Key::KEY_RETURN);
    EXPECT_TRUE(stillInMenus()) << "not before the update";
    update();
    EXPECT_EQ(entered, std::vector<std::string>{"MENUS:START"});

    // Back from the game, the menu is built anew and starts at its first item again.
    running->leaveWith = "QUIT";
    update();
    for (int i = 0; i < QUIT; ++i) {
        key(EVT::Event_Key::KEY_DOWN);
    }
    key(EVT::Event_Key::KEY_RETURN);
    update();
    EXPECT_EQ(entered, (std::vector<std::string>{"MENUS:START", "MENUS:QUIT"}));
}

TEST_F(MainMenu, HighScoresLeavesForTheTable) {
    menuEvent(EVT::ET_MENU_SELECT_ITEM, HIGH_SCORES);
    update();
    EXPECT_EQ(entered, std::vector<std::string>{"MENUS:SCORES"});
}

TEST_F(MainMenu, IsDrawnOverTheBackgroundsAndGoesWithTheState) {
    render();
    // The background fills the window; the title and the first item are red, the other items
    // green.
    EXPECT_EQ(gl.rgb(2, 2), GameTest::NAVY);
    auto countInk = [](const std::function<bool(const unsigned char*)>& test) {
        std::vector<unsigned char> pixels(GameGL::WIDTH * GameGL::HEIGHT * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, GameGL::WIDTH, GameGL::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int n = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            n += test(&pixels[i]) ? 1 : 0;
        }
        return n;
    };
    auto red = [](const unsigned char* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; };
    auto green = [](const unsigned char* p) { return p[1] > 200 && p[0] < 60 && p[2] < 60; };
    EXPECT_GT(countInk(red), 100);
    EXPECT_GT(countInk(green), 100);

    key(EVT::Event_Key::KEY_RETURN);
    update();
    render();
    EXPECT_EQ(countInk(red), 0);
    EXPECT_EQ(gl.rgb(2, 2), GameTest::BLACK) << "the backgrounds are gone too";
}

constexpr unsigned int LABEL_COLOR = 0xFFFF00FF;
constexpr unsigned int INPUTS_COLOR = 0x00FFFFFF;

// The controls page lists what the game's layout binds to each action, each input once
// although the layout has it in two areas, with the player's own key in place of the
// layout's keys for its action and the mouse and joypad kept.
TEST_F(MainMenu, ControlsPageShowsTheLayoutsInputsWithThePlayersKeys) {
    GameTest::setKeys({{"KEY_FIRE", "x"}});
    menuEvent(EVT::ET_MENU_SELECT_ITEM, CONTROLS);
    EXPECT_EQ(texts(LABEL_COLOR), (std::vector<std::string>{"Turn left", "Turn right", "Fire",
                                                            "Pause", "Mouse aiming"}));
    EXPECT_EQ(texts(INPUTS_COLOR),
              (std::vector<std::string>{"J, Left", "L", "X, Left mouse button, Joypad button 1",
                                        "Q, Escape", "Pointer at rest"}));

    // Back on the main page the list is gone.
    key(EVT::Event_Key::KEY_ESC);
    EXPECT_TRUE(texts(INPUTS_COLOR).empty());
    menuEvent(EVT::ET_MENU_SELECT_ITEM, START);
    update();
    EXPECT_EQ(entered, std::vector<std::string>{"MENUS:START"});
}

// "MENU_ESCAPE_QUITS" and whether leaving the main page quits.
class MainMenuExit : public MenuTest, public ::testing::WithParamInterface<FlagCase> {
protected:
    MainMenuExit() : MenuTest({{"MENU_ESCAPE_QUITS", GetParam().first}}) {}
};

TEST_P(MainMenuExit, QuitsOnlyWhenEscapeQuits) {
    key(EVT::Event_Key::KEY_ESC);
    update();
    update();
    if (GetParam().second) {
        EXPECT_EQ(entered, std::vector<std::string>{"MENUS:QUIT"});
    } else {
        EXPECT_TRUE(stillInMenus());
        // The menu still works.
        key(EVT::Event_Key::KEY_RETURN);
        update();
        EXPECT_EQ(entered, std::vector<std::string>{"MENUS:START"});
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, MainMenuExit,
                         ::testing::Values(FlagCase("", false), FlagCase("YES", true),
                                           FlagCase("yes", true), FlagCase("NO", false)),
                         flagName);

class OptionsMenu : public MenuTest {
protected:
    explicit OptionsMenu(const Keys& changes = {}) : MenuTest(changes) {
        key(EVT::Event_Key::KEY_DOWN);
        key(EVT::Event_Key::KEY_RETURN);
    }
};

TEST_F(OptionsMenu, EachItemChangesItsSettingAtOnce) {
    // Each item starts at the option of the current setting: one step from there changes it.
    const struct {
        int item;
        int event;
        const char* key;
        const char* value;
    } cases[] = {
        {LIFE, EVT::ET_MENU_NEXT_OPTION, "LIFE_OPTION", "Long"},
        {STYLE, EVT::ET_MENU_NEXT_OPTION, "GAME_STYLE", "Modern"},
        {MOUSE_AIM, EVT::ET_MENU_PREV_OPTION, "MOUSE_AIM_ON", "NO"},
        {FIRE_ON_REST, EVT::ET_MENU_NEXT_OPTION, "FIRE_ON_REST", "YES"},
        {SOUND, EVT::ET_MENU_NEXT_OPTION, "SOUND_ON", "YES"},
        {MUSIC, EVT::ET_MENU_NEXT_OPTION, "MUSIC_ON", "YES"},
        {FULLSCREEN, EVT::ET_MENU_PREV_OPTION, "FULLSCREEN_ON", "NO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        menuEvent(c.event, c.item);
        EXPECT_EQ(CFG::getDefaultOverrides()->get(c.key), c.value);
    }
    EXPECT_TRUE(Tarvel::Settings::instance().getSoundOn());
    EXPECT_TRUE(stillInMenus());

    // Stepping back past the first option changes nothing.
    menuEvent(EVT::ET_MENU_PREV_OPTION, MOUSE_AIM);
    EXPECT_EQ(CFG::getDefaultOverrides()->get("MOUSE_AIM_ON"), "NO");

    // The next visit starts at the new values: life steps back from "Long".
    menuEvent(EVT::ET_MENU_SELECT_ITEM, BACK);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, START);
    update();
    running->leaveWith = "QUIT";
    update();
    menuEvent(EVT::ET_MENU_SELECT_ITEM, OPTIONS);
    menuEvent(EVT::ET_MENU_PREV_OPTION, LIFE);
    EXPECT_EQ(CFG::getDefaultOverrides()->get("LIFE_OPTION"), "Short");
}

// The keys page, opened from the options; the player's keys are cleared again afterwards.
class KeysPage : public OptionsMenu {
protected:
    explicit KeysPage(const Keys& changes = {}) : OptionsMenu(changes) {
        menuEvent(EVT::ET_MENU_SELECT_ITEM, KEYS);
    }
    ~KeysPage() override {
        GameTest::setKeys(
            {{"KEY_TURN_LEFT", ""}, {"KEY_TURN_RIGHT", ""}, {"KEY_FIRE", ""}, {"KEY_PAUSE", ""}});
    }

    // The keyboard switches whose press raises the event, as the game's input controller has
    // them with the player's keys put in: "ANYWHERE KEY:q".
    static std::vector<std::string> gameKeys(const std::string& event) {
        Input::InputController controller("GAME", nullptr);
        EXPECT_TRUE(controller.init(CFG::get("GAME_INPUT_CFG"), nullptr));
        Input::SwitchController& switches = controller.getSwitchController();
        Tarvel::KeyBindings::apply(switches);
        const int id = Input::ActionId::fromText(event).getId();
        std::vector<std::string> out;
        for (int number = 1; number <= switches.getNumSwitches(); ++number) {
            const Input::Switch* item = switches.getSwitch(number);
            if (item->getPressActionId().getId() == id &&
                item->getTriggerId().getType() == Input::TriggerId::KEY) {
                out.push_back(item->getTriggerAreaId() + " " + item->getTriggerId().toText());
            }
        }
        return out;
    }
};

// An action's item on the keys page takes the next key pressed: Escape keeps the keys it has,
// a key of another action is refused with a message, any other key is added to the action's
// keys, shown, and saved with the settings as the action's list, the only one the player chose.
TEST_F(KeysPage, BindsTheNextKeyPressed) {
    ASSERT_TRUE(shows("J, Left"));
    EXPECT_TRUE(shows("is added"));

    menuEvent(EVT::ET_MENU_SELECT_ITEM, FIRE_KEY);
    EXPECT_TRUE(shows("Add: press a key"));
    key('z');
    EXPECT_EQ(CFG::get("KEY_FIRE"), "k, z");
    EXPECT_TRUE(shows("K, Z"));

    menuEvent(EVT::ET_MENU_SELECT_ITEM, FIRE_KEY);
    key('q');
    EXPECT_EQ(CFG::get("KEY_FIRE"), "k, z") << "q pauses";
    EXPECT_TRUE(shows("Q is for Pause"));
    menuEvent(EVT::ET_MENU_SELECT_ITEM, FIRE_KEY);
    key(EVT::Event_Key::KEY_LEFT);
    EXPECT_EQ(CFG::get("KEY_FIRE"), "k, z") << "Left turns left";

    // Escape cancels and stays on the page: the menu never saw it.
    menuEvent(EVT::ET_MENU_SELECT_ITEM, TURN_LEFT_KEY);
    key(EVT::Event_Key::KEY_ESC);
    update();
    EXPECT_EQ(CFG::get("KEY_TURN_LEFT"), "");
    EXPECT_TRUE(shows("J, Left"));
    EXPECT_TRUE(shows("K, Z"));

    TestSupport::TempDir dir;
    const std::string file = dir.file("SETTINGS_tarvel.cfg");
    ASSERT_TRUE(Tarvel::Settings::instance().saveToFile(file));
    const std::string saved = StateTest::readFile(file);
    EXPECT_NE(saved.find("\nKEY_FIRE == k, z\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("KEY_TURN"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("KEY_PAUSE"), std::string::npos) << saved;
}

// Binding Left to turn left again keeps J: adding a key the action has changes nothing; adding
// another keeps the action's keys, in every area of the layout. Replacing is the player's
// choice, and says what it replaces.
TEST_F(KeysPage, AddingAKeyKeepsTheActionsKeys) {
    menuEvent(EVT::ET_MENU_SELECT_ITEM, TURN_LEFT_KEY);
    key(EVT::Event_Key::KEY_LEFT);
    EXPECT_EQ(CFG::get("KEY_TURN_LEFT"), "");
    EXPECT_TRUE(shows("J, Left"));

    menuEvent(EVT::ET_MENU_SELECT_ITEM, TURN_LEFT_KEY);
    key('a');
    EXPECT_EQ(CFG::get("KEY_TURN_LEFT"), "j, LEFT, a");
    EXPECT_TRUE(shows("J, Left, A"));
    EXPECT_EQ(gameKeys("START_TURN_CCW"),
              (std::vector<std::string>{"ANYWHERE KEY:j", "ANYWHERE KEY:LEFT", "CANNON KEY:j",
                                        "CANNON KEY:LEFT", "ANYWHERE KEY:a", "CANNON KEY:a"}));

    menuEvent(EVT::ET_MENU_SELECT_ITEM, KEY_MODE);
    EXPECT_TRUE(shows("replaces"));
    menuEvent(EVT::ET_MENU_SELECT_ITEM, TURN_LEFT_KEY);
    EXPECT_TRUE(shows("Replace J, Left, A"));
    key(EVT::Event_Key::KEY_LEFT);
    EXPECT_EQ(CFG::get("KEY_TURN_LEFT"), "LEFT");
    EXPECT_TRUE(shows("Left"));
    EXPECT_EQ(gameKeys("START_TURN_CCW"),
              (std::vector<std::string>{"ANYWHERE KEY:LEFT", "CANNON KEY:LEFT"}));
}

// Pause bound to O keeps Escape: replacing Pause's keys replaces all but Escape, and says so
// while it waits; the item waiting follows the mode item.
TEST_F(KeysPage, ReplacingPausesKeysKeepsEscape) {
    ASSERT_TRUE(shows("Q, Escape"));
    menuEvent(EVT::ET_MENU_SELECT_ITEM, PAUSE_KEY);
    EXPECT_TRUE(shows("Add: press a key"));
    menuEvent(EVT::ET_MENU_NEXT_OPTION, KEY_MODE);
    EXPECT_TRUE(shows("Replace Q"));
    menuEvent(EVT::ET_MENU_PREV_OPTION, KEY_MODE);
    EXPECT_TRUE(shows("Add: press a key"));
    menuEvent(EVT::ET_MENU_NEXT_OPTION, KEY_MODE);
    EXPECT_TRUE(shows("Replace Q"));
    key('o');
    EXPECT_EQ(CFG::get("KEY_PAUSE"), "o, ESC");
    EXPECT_TRUE(shows("O, Escape"));
    EXPECT_EQ(gameKeys("PAUSE"), (std::vector<std::string>{"ANYWHERE KEY:o", "ANYWHERE KEY:ESC"}));

    // Replacing again still keeps it; a key another action has is still refused.
    menuEvent(EVT::ET_MENU_SELECT_ITEM, PAUSE_KEY);
    EXPECT_TRUE(shows("Replace O"));
    key('k');
    EXPECT_TRUE(shows("K is for Fire"));
    EXPECT_EQ(CFG::get("KEY_PAUSE"), "o, ESC");
    menuEvent(EVT::ET_MENU_SELECT_ITEM, PAUSE_KEY);
    key('p');
    EXPECT_EQ(CFG::get("KEY_PAUSE"), "p, ESC");
    EXPECT_TRUE(shows("P, Escape"));
}

// "Default keys" gives every action the layout's keys again and shows them at once; the
// settings then say so.
TEST_F(KeysPage, DefaultKeysRestoresTheLayoutsKeys) {
    menuEvent(EVT::ET_MENU_SELECT_ITEM, FIRE_KEY);
    key('z');
    menuEvent(EVT::ET_MENU_SELECT_ITEM, KEY_MODE);
    menuEvent(EVT::ET_MENU_SELECT_ITEM, TURN_LEFT_KEY);
    key('a');
    ASSERT_TRUE(shows("K, Z"));
    ASSERT_TRUE(shows("A"));

    menuEvent(EVT::ET_MENU_SELECT_ITEM, DEFAULT_KEYS);
    EXPECT_TRUE(shows("J, Left"));
    EXPECT_TRUE(shows("K"));
    EXPECT_TRUE(shows("Q, Escape"));
    EXPECT_EQ(CFG::get("KEY_FIRE"), "");
    EXPECT_EQ(CFG::get("KEY_TURN_LEFT"), "");
    EXPECT_EQ(gameKeys("FIRE"), (std::vector<std::string>{"ANYWHERE KEY:k", "CANNON KEY:k"}));

    TestSupport::TempDir dir;
    const std::string file = dir.file("SETTINGS_tarvel.cfg");
    ASSERT_TRUE(Tarvel::Settings::instance().saveToFile(file));
    const std::string saved = StateTest::readFile(file);
    EXPECT_NE(saved.find("\nKEY_FIRE == \n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nKEY_TURN_LEFT == \n"), std::string::npos) << saved;
}

// A settings file of the earlier version holds one key per action: it is that action's only
// key, but Pause keeps Escape; a value naming no key is the layout's keys.
struct EarlierKeysPage : KeysPage {
    EarlierKeysPage() : KeysPage({{"KEY_PAUSE", "o"}, {"KEY_FIRE", "FIRE BUTTON"}}) {}
};

TEST_F(EarlierKeysPage, ShowsOneKeyAndEscapeForPause) {
    EXPECT_TRUE(shows("O, Escape"));
    EXPECT_TRUE(shows("K"));
    EXPECT_EQ(gameKeys("PAUSE"), (std::vector<std::string>{"ANYWHERE KEY:o", "ANYWHERE KEY:ESC"}));
    menuEvent(EVT::ET_MENU_SELECT_ITEM, DEFAULT_KEYS);
    EXPECT_TRUE(shows("Q, Escape"));
}

// A style and the aiming are separate choices: stepping the style through the one played by
// pointing and back leaves mouse aiming and firing on rest as the player set them.
struct HeadtrackerOptionsMenu : OptionsMenu {
    HeadtrackerOptionsMenu()
        : OptionsMenu({{"GAME_STYLES_LIST", "Classic, HEADTRACKER"}, {"MOUSE_AIM_ON", "NO"}}) {}
};

TEST_F(HeadtrackerOptionsMenu, LeavesTheAimingOptionsAlone) {
    menuEvent(EVT::ET_MENU_NEXT_OPTION, STYLE);
    EXPECT_EQ(CFG::get("GAME_STYLE"), "HEADTRACKER");
    EXPECT_FALSE(Tarvel::Settings::instance().getMouseAimOn());
    menuEvent(EVT::ET_MENU_PREV_OPTION, STYLE);
    EXPECT_EQ(CFG::get("GAME_STYLE"), "Classic");
    EXPECT_FALSE(Tarvel::Settings::instance().getMouseAimOn());
    EXPECT_FALSE(Tarvel::Settings::instance().getFireOnRest());
}

// Translated labels are what the menu shows; the settings, and so the rules, get the ids.
struct TranslatedOptionsMenu : OptionsMenu {
    TranslatedOptionsMenu()
        : OptionsMenu({{"LIFE_OPTION_LABEL_Short", "Kurz"},
                       {"LIFE_OPTION_LABEL_Long", "Lang"},
                       {"GAME_STYLE_LABEL_Modern", "Modern!"}}) {}
};

TEST_F(TranslatedOptionsMenu, ShowsLabelsAndChoosesIds) {
    EXPECT_TRUE(shows("Kurz"));
    EXPECT_TRUE(shows("Classic")) << "an id without a label shows as it is";
    menuEvent(EVT::ET_MENU_NEXT_OPTION, LIFE);
    EXPECT_EQ(CFG::getDefaultOverrides()->get("LIFE_OPTION"), "Long");
    EXPECT_TRUE(shows("Lang"));
    menuEvent(EVT::ET_MENU_NEXT_OPTION, STYLE);
    EXPECT_EQ(CFG::getDefaultOverrides()->get("GAME_STYLE"), "Modern");
    EXPECT_TRUE(shows("Modern!"));
}

// The options page shows its own title, not the game's.
TEST_F(OptionsMenu, HasATitleOfItsOwn) {
    auto redInk = [this] {
        render();
        std::vector<unsigned char> pixels(GameGL::WIDTH * GameGL::HEIGHT * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, GameGL::WIDTH, GameGL::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int n = 0;
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            n += pixels[i] > 200 && pixels[i + 1] < 60 && pixels[i + 2] < 60 ? 1 : 0;
        }
        return n;
    };
    // Titles and the current item are red: first a long game title and no options title.
    auto reopen = [] {
        key(EVT::Event_Key::KEY_ESC);
        menuEvent(EVT::ET_MENU_SELECT_ITEM, OPTIONS);
        update();
    };
    GameTest::setKeys({{"GAME_TITLE", "WWWWWWWW"}, {"OPTIONS_TITLE", ""}});
    reopen();
    const int untitled = redInk();
    EXPECT_GT(untitled, 100) << "the current item";
    GameTest::setKeys({{"OPTIONS_TITLE", "WWWWWWWW"}});
    reopen();
    EXPECT_GT(redInk(), untitled + 200);
}

// The back item or leaving the page: either way the main page is shown again.
class OptionsMenuBack : public OptionsMenu, public ::testing::WithParamInterface<const char*> {
protected:
    // Up from the first item reaches the back item.
    OptionsMenuBack() : OptionsMenu({{"MENU_ESCAPE_QUITS", "YES"}, {"MENU_ITEMS_WRAP", "YES"}}) {}
};

TEST_P(OptionsMenuBack, ReturnsToTheMainPage) {
    if (std::string(GetParam()) == "back") {
        key(EVT::Event_Key::KEY_UP);
        key(EVT::Event_Key::KEY_RETURN);
    } else {
        key(EVT::Event_Key::KEY_ESC);
    }
    update();
    EXPECT_TRUE(stillInMenus()) << "leaving the options does not quit";
    // The first item is now start, not the life option.
    menuEvent(EVT::ET_MENU_SELECT_ITEM, START);
    update();
    EXPECT_EQ(entered, std::vector<std::string>{"MENUS:START"});
    EXPECT_EQ(CFG::getDefaultOverrides()->get("LIFE_OPTION"), "Short");
}

INSTANTIATE_TEST_SUITE_P(BackOrExit, OptionsMenuBack, ::testing::Values("back", "exit"),
                         [](const auto& info) { return std::string(info.param); });

// Counts the title music requests.
class MusicLog : public EVT::I_EventConsumer {
public:
    MusicLog() { EVT::EventBus::instance().addConsumer(EVT::ET_MUSIC, this); }
    ~MusicLog() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event* event) override {
        auto* music = dynamic_cast<EVT::EventWithString*>(event);
        names.push_back(music ? music->getString() : "?");
    }
    std::vector<std::string> names;
};

// "MUSIC_ON" and whether the title music is asked for.
class MenuMusic : public ::testing::TestWithParam<FlagCase> {};

TEST_P(MenuMusic, RequestsTheTitleMusicOnEntryWhenMusicIsOn) {
    MusicLog log;
    GameGL gl(withMenuKeys({{"MUSIC_ON", GetParam().first}}));
    FontFTGL::FontManager fonts(FONTS);
    Tarvel::Globals::instance().fontManager = &fonts;
    {
        Tarvel::MenuLogic menu(&gl.manager);
        menu.onEnter("SPLASH", "DONE");
    }
    Tarvel::Globals::instance().fontManager = nullptr;
    EXPECT_EQ(log.names, GetParam().second ? std::vector<std::string>{"TITLE_MUSIC"}
                                           : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Flags, MenuMusic,
                         ::testing::Values(FlagCase("YES", true), FlagCase("NO", false)), flagName);

// The resolution item in the real window application: its own window gives the context, and
// the display's modes the sizes on offer.
TEST(MenuLogic, ResolutionItemResizesTheWindow) {
    GameTest::setKeys(MENU_KEYS);
    Game::GameManager manager(nullptr, nullptr);
    Game::GLFWApp app("Tarvel", 640, 480, false, 0x000000FFUL, true, nullptr, nullptr);
    manager.setWindowApp(&app);
    OGL::Controller controller(GameGL::initialView());
    controller.init();
    manager.setRenderController(&controller);
    FontFTGL::FontManager fonts(FONTS);
    Tarvel::Globals& globals = Tarvel::Globals::instance();
    globals.gameManager = &manager;
    globals.fontManager = &fonts;
    {
        Game::LogicController logic;
        logic.add("MENUS", new Tarvel::MenuLogic(&manager), {});
        manager.setLogicController(&logic);
        update();
        menuEvent(EVT::ET_MENU_SELECT_ITEM, OPTIONS);

        // The item offers the display's sizes with the window's own among them, and starts
        // there; one step to a neighbour resizes the window at once.
        std::vector<std::string> sizes;
        const int current = Tarvel::Settings::instance().getResolutions(sizes);
        ASSERT_GE(sizes.size(), 2u);
        ASSERT_EQ(sizes[current], "640x480");
        const int target = current > 0 ? current - 1 : current + 1;
        menuEvent(current > 0 ? EVT::ET_MENU_PREV_OPTION : EVT::ET_MENU_NEXT_OPTION, RESOLUTION);
        int width = 0;
        int height = 0;
        manager.getScreenSize(width, height);
        EXPECT_EQ(std::to_string(width) + "x" + std::to_string(height), sizes[target]);
        glfwGetWindowSize(app.getWindow(), &width, &height);
        EXPECT_EQ(std::to_string(width) + "x" + std::to_string(height), sizes[target]);

        // Resized by hand (as a window manager would), the window's real size is what the
        // item shows on the next visit: listed last, so one step back goes to the size before.
        app.initWindowApp(nullptr, nullptr);
        glfwSetWindowSize(app.getWindow(), 703, 501);
        for (int i = 0; i < 200 && (width != 703 || height != 501); ++i) {
            glfwWaitEventsTimeout(0.01);
            manager.getScreenSize(width, height);
        }
        ASSERT_EQ(std::to_string(width) + "x" + std::to_string(height), "703x501");
        menuEvent(EVT::ET_MENU_SELECT_ITEM, BACK);
        menuEvent(EVT::ET_MENU_SELECT_ITEM, OPTIONS);
        ASSERT_EQ(Tarvel::Settings::instance().getResolutions(sizes),
                  static_cast<int>(sizes.size()) - 1);
        menuEvent(EVT::ET_MENU_PREV_OPTION, RESOLUTION);
        manager.getScreenSize(width, height);
        EXPECT_EQ(std::to_string(width) + "x" + std::to_string(height), sizes[sizes.size() - 2]);
        manager.setLogicController(nullptr);
    }
    globals.fontManager = nullptr;
    globals.gameManager = nullptr;
}

} // namespace
