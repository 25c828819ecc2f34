#include "states/PausedLogic.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_Key.h"
#include "EVT/Event_Mouse.h"
#include "Font/FontManager.h"
#include "Game/LogicController.h"
#include "rules/Globals.h"

#include "support/game/GameGLFixture.h"
#include "support/game/LogicStateTestSupport.h"
#include "support/game/RecordingFonts.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The game paused into the pause menu, in a real window: a stand-in game state "RUNNING"
// that pauses at its first update, the pause state (of a replay when asked) and a stand-in
// "MENUS", with the state table of the program. The keys given hold from the first pause.
class PauseScene {
public:
    explicit PauseScene(bool replay = false, const GameTest::Keys& keys = {}) {
        CFG::addConfig(TestSupport::dataPath("states/F/menu.cfg"));
        GameTest::setKeys({{"MENU_INPUT_CFG", TestSupport::dataPath("states/F/pause_menu.cfg")}});
        GameTest::setKeys(keys);
        Tarvel::Globals& globals = Tarvel::Globals::instance();
        globals.fontManager = replay ? static_cast<AFont::I_FontManager*>(&recording) : &fonts;
        globals.logicController = &logic;
        logic.add("RUNNING", game, {{"PAUSED", "PAUSED"}});
        logic.add("PAUSED", new Tarvel::PausedLogic(&gl.manager, replay),
                  {{"RUNNING", "RUNNING"}, {Tarvel::PausedLogic::STATE_QUIT, "MENUS"}});
        logic.add("MENUS", menus, {});
        gl.manager.setLogicController(&logic);
        StateTest::update();
    }

    ~PauseScene() {
        gl.manager.setLogicController(nullptr);
        Tarvel::Globals::instance().logicController = nullptr;
    }

    // Updates until the game or the menus are entered again, at most a few times.
    void updateUntilLeft() {
        const std::size_t gameEntries = game->entries.size();
        const std::size_t menuEntries = menus->entries.size();
        for (int i = 0; i < 5; ++i) {
            StateTest::update();
            if (game->entries.size() != gameEntries || menus->entries.size() != menuEntries) {
                return;
            }
        }
    }

    // Back into the pause menu, from the game after a resume or from the menus after a quit.
    void pauseAgain(bool fromMenus) {
        if (fromMenus) {
            // "MENUS" has no transitions here: the first registered state, the game, follows.
            menus->exitCode = "START";
            StateTest::update();
        }
        game->exitCode = "PAUSED";
        StateTest::update();
    }

    int resumes() const {
        const auto found = events.counts.find(EVT::ET_RESUME);
        return found == events.counts.end() ? 0 : found->second;
    }

    // The window's pixels, rows from the bottom, after one frame of the views.
    std::vector<unsigned char> frame() {
        gl.clear();
        EVT::EventBus::instance().raiseEvent(EVT::ET_RENDER, false);
        std::vector<unsigned char> pixels(GameTest::GameGL::WIDTH * GameTest::GameGL::HEIGHT * 4);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, GameTest::GameGL::WIDTH, GameTest::GameGL::HEIGHT, GL_RGBA,
                     GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The texts of one frame of a replay's scene, or those of it in one colour.
    std::vector<std::string> texts(unsigned int rgba = 0) {
        recording.drawn.clear();
        frame();
        std::vector<std::string> out;
        for (const GameTest::Drawn& drawn : recording.drawn) {
            if (!drawn.text.empty() && (rgba == 0 || drawn.rgba == rgba)) {
                out.push_back(drawn.text);
            }
        }
        return out;
    }

    GameTest::GameGL gl;
    FontFTGL::FontManager fonts{"/usr/share/fonts/truetype/dejavu"};
    GameTest::RecordingFonts recording;
    GameTest::EventLog events{{EVT::ET_RESUME}};
    StateTest::FakeState* game = new StateTest::FakeState("PAUSED");
    StateTest::FakeState* menus = new StateTest::FakeState;
    // Last, so the states go first: the pause state gives its font back to the manager.
    Game::LogicController logic;
};

// The bounds of the pixels that pass the test, y from the bottom; empty when none do.
struct Box {
    int x0 = GameTest::GameGL::WIDTH;
    int y0 = GameTest::GameGL::HEIGHT;
    int x1 = -1;
    int y1 = -1;
    bool empty() const { return x1 < 0; }
};

Box inkBox(const std::vector<unsigned char>& pixels,
           const std::function<bool(const unsigned char*)>& ink) {
    Box box;
    for (int y = 0; y < GameTest::GameGL::HEIGHT; ++y) {
        for (int x = 0; x < GameTest::GameGL::WIDTH; ++x) {
            if (ink(&pixels[(y * GameTest::GameGL::WIDTH + x) * 4])) {
                box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x),
                       std::max(box.y1, y)};
            }
        }
    }
    return box;
}

// The current item and the title.
bool red(const unsigned char* p) {
    return p[0] > 200 && p[1] < 60 && p[2] < 60;
}
// The other items.
bool green(const unsigned char* p) {
    return p[1] > 200 && p[0] < 60 && p[2] < 60;
}

// The controls item lists the game's controls (blue here) over the paused game; leaving that
// page goes back to the pause menu, not to the game.
TEST(PausedLogic, ControlsItemShowsTheControlsUntilItsPageIsLeft) {
    PauseScene scene;
    GameTest::setKeys({{"PAUSE_MENU_CONTROLS", "Controls"},
                       {"GAME_INPUT_CFG", TestSupport::dataPath("states/G/controls.cfg")},
                       {"CONTROLS_TURN_LEFT", "Turn left"},
                       {"CONTROLS_FONT_WIDTH_PER", "3"},
                       {"CONTROLS_FONT_HEIGHT_PER", "3"},
                       {"CONTROLS_YPER", "60"},
                       {"CONTROLS_LABEL_XPER", "10"},
                       {"CONTROLS_INPUTS_XPER", "40"},
                       {"CONTROLS_LABEL_COLOR", "0000FFFF"},
                       {"CONTROLS_INPUTS_COLOR", "0000FFFF"}});
    const auto blue = [](const unsigned char* p) { return p[2] > 200 && p[0] < 60 && p[1] < 60; };
    StateTest::update();
    ASSERT_TRUE(inkBox(scene.frame(), blue).empty());
    EVT::EventWithString controls(EVT::ET_MENU_SELECT_ITEM, "2");
    EVT::EventBus::instance().raiseEvent(&controls, false);
    EXPECT_FALSE(inkBox(scene.frame(), blue).empty());

    const std::size_t gameEntries = scene.game->entries.size();
    StateTest::key(EVT::Event_Key::KEY_ESC, true);
    StateTest::update();
    StateTest::key(EVT::Event_Key::KEY_ESC, false);
    StateTest::update();
    EXPECT_TRUE(inkBox(scene.frame(), blue).empty());
    EXPECT_EQ(scene.game->entries.size(), gameEntries) << "still paused";
}

// q chooses the first item of the page shown, r the second: on the pause page "quit" and
// "resume", on the page that asks before quitting "no" and "yes".
TEST(PausedLogic, KeysResumeOrQuitAfterAskingAndTheExitEventAsksOnlyWhenMenuEscapeQuits) {
    PauseScene scene;
    ASSERT_EQ(scene.game->entries, (Entries{{"", ""}}));
    StateTest::update();
    StateTest::update();
    EXPECT_EQ(scene.game->entries.size(), 1u) << "nothing chosen, the menu stays";
    EXPECT_EQ(scene.menus->entries.size(), 0u);

    struct Case {
        std::string keys;
        const char* escapeQuits;
        bool quits;
    };
    const Case cases[] = {
        {"r", "", false},
        {"\x1b", "", false},
        {"\x1b", "NO", false},
        // One press of the first item only asks; "no" and leaving the question go back.
        {"qqr", "", false},
        {"q\x1br", "", false},
        {"qr", "", true},
        {"\x1br", "YES", true},
        {"\x1b\x1b\x1br", "1", true},
    };
    bool first = true;
    bool fromMenus = false;
    for (const Case& c : cases) {
        SCOPED_TRACE("keys " + testing::PrintToString(c.keys) + ", escape quits '" + c.escapeQuits +
                     "'");
        // Every entry builds the menu anew.
        if (!first) {
            scene.pauseAgain(fromMenus);
        }
        first = false;
        GameTest::setKeys({{"MENU_ESCAPE_QUITS", c.escapeQuits}});
        const int resumes = scene.resumes();
        const std::vector<std::string> exits = scene.game->exits;
        const std::size_t gameEntries = scene.game->entries.size();
        const std::size_t menuEntries = scene.menus->entries.size();

        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            StateTest::key(c.keys[i], true);
            StateTest::update();
            StateTest::key(c.keys[i], false);
            StateTest::update();
            if (i + 1 < c.keys.size()) {
                EXPECT_EQ(scene.game->entries.size(), gameEntries) << "left after key " << i;
                EXPECT_EQ(scene.menus->entries.size(), menuEntries) << "left after key " << i;
            }
        }
        scene.updateUntilLeft();

        std::vector<std::string> expectedExits = exits;
        if (c.quits) {
            ASSERT_FALSE(scene.menus->entries.empty());
            EXPECT_EQ(scene.menus->entries.back(), (Entries::value_type{"PAUSED", "QUIT"}));
            expectedExits.push_back("PAUSED");
        } else {
            EXPECT_EQ(scene.game->entries.back(), (Entries::value_type{"PAUSED", "RUNNING"}));
        }
        EXPECT_EQ(scene.game->exits, expectedExits) << "only quitting tears the game down";
        EXPECT_EQ(scene.resumes(), resumes + 1);
        fromMenus = c.quits;
    }
}

// The key that paused the game resumes it, from the pause page and from the question before
// ending the game alike.
TEST(PausedLogic, ThePauseKeyResumes) {
    PauseScene scene;
    for (const std::string keys : {"p", "qp"}) {
        SCOPED_TRACE(keys);
        // The game was paused as the game's pause inputs pause it.
        EVT::EventBus::instance().raiseEvent(EVT::ET_PAUSE, false);
        const std::size_t gameEntries = scene.game->entries.size();
        for (const char k : keys) {
            StateTest::key(k, true);
            StateTest::update();
            StateTest::key(k, false);
        }
        scene.updateUntilLeft();
        ASSERT_EQ(scene.game->entries.size(), gameEntries + 1);
        EXPECT_EQ(scene.game->entries.back(), (Entries::value_type{"PAUSED", "RUNNING"}));
        EXPECT_TRUE(scene.game->exits.empty());
        scene.pauseAgain(false);
    }
}

TEST(PausedLogic, ShowsTheMenuAndAClickOnTheResumeLineResumes) {
    PauseScene scene;
    const std::vector<unsigned char> pixels = scene.frame();
    // "Paused" and "> Quit" in the current colour, "Resume" below them in the other.
    const Box current = inkBox(pixels, red);
    const Box resume = inkBox(pixels, green);
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(resume.empty());
    EXPECT_LT(resume.y1, current.y0);

    // The middle of the resume line; window y counts from the top.
    const int x = (resume.x0 + resume.x1) / 2;
    const int y = GameTest::GameGL::HEIGHT - (resume.y0 + resume.y1) / 2;
    const std::pair<int, bool> mouse[] = {{0, false}, {1, true}, {1, false}};
    for (const auto& [button, down] : mouse) {
        EVT::Event_Mouse event(EVT::ET_MOUSE, x, y, button, down);
        EVT::EventBus::instance().raiseEvent(&event, false);
        StateTest::update();
    }
    scene.updateUntilLeft();
    EXPECT_EQ(scene.game->entries.back(), (Entries::value_type{"PAUSED", "RUNNING"}));
    EXPECT_TRUE(scene.game->exits.empty());

    // The menu went with the state.
    const std::vector<unsigned char> after = scene.frame();
    EXPECT_TRUE(inkBox(after, red).empty());
    EXPECT_TRUE(inkBox(after, green).empty());
}

// Over a replay the menu and its question speak of watching, and the controls page lists the
// replay layout's inputs, each once, instead of the game's.
TEST(PausedLogic, OverAReplayTheMenuSpeaksOfWatchingAndListsTheReplaysInputs) {
    PauseScene scene(true,
                     {{"REPLAY_PAUSE_MENU_QUIT", "Stop watching"},
                      {"REPLAY_PAUSE_MENU_RESUME", "Watch on"},
                      {"REPLAY_PAUSE_MENU_CONTROLS", "Keys"},
                      {"REPLAY_PAUSE_MENU_CONFIRM", "Stop?"},
                      {"REPLAY_PAUSE_MENU_CONFIRM_NO", "No, back"},
                      {"REPLAY_PAUSE_MENU_CONFIRM_YES", "Yes, stop"},
                      {"GAME_INPUT_CFG", TestSupport::dataPath("states/G/controls.cfg")},
                      {"REPLAY_INPUT_CFG", TestSupport::dataPath("../../data/input/replay.cfg")},
                      {"CONTROLS_FAST_FORWARD", "Fast forward"},
                      {"CONTROLS_PAUSE", "Pause"},
                      {"CONTROLS_FONT_WIDTH_PER", "3"},
                      {"CONTROLS_FONT_HEIGHT_PER", "3"},
                      {"CONTROLS_YPER", "60"},
                      {"CONTROLS_LABEL_XPER", "10"},
                      {"CONTROLS_INPUTS_XPER", "40"},
                      {"CONTROLS_LABEL_COLOR", "0000FFFF"},
                      {"CONTROLS_INPUTS_COLOR", "00FFFFFF"}});
    using Texts = std::vector<std::string>;
    EXPECT_EQ(scene.texts(), (Texts{"Paused", ">Stop watching", "Watch on", "Keys"}));
    const auto tap = [](char k) {
        StateTest::key(k, true);
        StateTest::update();
        StateTest::key(k, false);
        StateTest::update();
    };
    tap('q');
    EXPECT_EQ(scene.texts(), (Texts{"Stop?", ">No, back", "Yes, stop"}));
    tap(EVT::Event_Key::KEY_ESC);

    EVT::EventWithString controls(EVT::ET_MENU_SELECT_ITEM, "2");
    EVT::EventBus::instance().raiseEvent(&controls, false);
    EXPECT_EQ(scene.texts(0x0000FFFF), (Texts{"Fast forward", "Pause"}));
    EXPECT_EQ(scene.texts(0x00FFFFFF),
              (Texts{"F, Left mouse button, Joypad button 1", "P, Escape, Joypad button 2"}));
}

} // namespace
