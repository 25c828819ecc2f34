#include "states/SplashLogic.h"

#include "EVT/Event.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Key.h"
#include "EVT/Event_Mouse.h"
#include "EVT/Event_Update.h"
#include "Game/I_LogicState.h"
#include "Game/LogicController.h"

#include "support/game/GameGLFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GameTest::GameGL;
using GameTest::Pixel;

// The splash over the whole window: the navy fixture picture stretched over it, fading from
// black to white (so from black to navy on the screen) in 200 ms after a delay of 100 ms.
const GameTest::Keys SPLASH_KEYS = {
    {"ANYINPUT_INPUT_CFG", TestSupport::dataPath("states/G/anyinput.cfg")},
    {"ANYINPUT_INPUT_BOX", "0,0,100,100"},
    {"SPLASH_VIEW_BOX", ""},
    {"SPLASH_SCREEN", "background.NMIP.NCMP.tga"},
    {"SPLASH_SCREEN_BOX", "0,0,100,100"},
    {"SPLASH_SCREEN_KEEP_RATIO", "NO"},
    {"SPLASH_SCREEN_ALLOW_BIGGER", "YES"},
    {"SPLASH_SCREEN_ALLOW_SMALLER", "YES"},
    {"SPLASH_FADE_FROM", "000000FF"},
    {"SPLASH_FADE_TO", "FFFFFFFF"},
    {"SPLASH_FADE_DURATION", "200"},
    {"SPLASH_FADE_START_DELAY", "100"},
};

// Stands for the menus: records how it was entered.
class NextState : public Game::I_LogicState {
public:
    explicit NextState(std::vector<std::string>& entries) : m_entries(entries) {}
    void setPause(bool) override {}
    void onEnter(const std::string& from, const std::string& code) override {
        m_entries.push_back(from + ":" + code);
    }
    std::string onUpdate(long) override { return ""; }
    void doExit(const std::string&) override {}

private:
    std::vector<std::string>& m_entries;
};

// The splash as the game runs it: registered first, followed by the next state, in the real
// window with the game's services; driven by events on the bus.
class SplashTest : public ::testing::Test {
protected:
    explicit SplashTest(const GameTest::Keys& changes = {}) : gl(withSplashKeys(changes)) {
        // The game's table has no transition for the splash; this one shows the exit code.
        logic.add("SPLASH", new Tarvel::SplashLogic, {{"DONE", "MENUS"}});
        logic.add("MENUS", new NextState(entered), {});
        gl.manager.setLogicController(&logic);
    }

    static GameTest::Keys withSplashKeys(const GameTest::Keys& changes) {
        GameTest::Keys keys = SPLASH_KEYS;
        keys.insert(keys.end(), changes.begin(), changes.end());
        return keys;
    }

    static void raise(EVT::I_Event& event) { EVT::EventBus::instance().raiseEvent(&event, false); }

    void update(long ms) {
        EVT::Event_Update tick(EVT::ET_UPDATE, ms);
        raise(tick);
    }

    // A frame's colour at the middle of the window.
    Pixel frame() {
        gl.clear();
        EVT::Event render(EVT::ET_RENDER);
        raise(render);
        return gl.rgb(GameGL::WIDTH / 2, GameGL::HEIGHT / 2);
    }

    bool left() const { return entered == std::vector<std::string>{"SPLASH:DONE"}; }

    GameGL gl;
    std::vector<std::string> entered;
    Game::LogicController logic;
};

struct SplashWithPicture : SplashTest {};

TEST_F(SplashWithPicture, FadesInAndLeavesWhenTheFadeIsOver) {
    // Input seen before the splash is entered does not cut it short.
    EVT::Event early(EVT::ET_ANYINPUT);
    raise(early);

    update(10);
    EXPECT_EQ(frame(), GameTest::BLACK) << "the fade's first colour";
    // 100 ms of delay, then about half of the 200 ms of fading.
    for (int i = 0; i < 5; ++i) {
        update(50);
    }
    const Pixel halfway = frame();
    EXPECT_EQ(halfway[0], 0);
    EXPECT_GT(halfway[2], 40);
    EXPECT_LT(halfway[2], 90);
    update(50);
    EXPECT_FALSE(left());
    update(50);
    EXPECT_TRUE(left());
    EXPECT_EQ(frame(), GameTest::BLACK) << "the splash's view is gone";
}

// Any input the layout names, key or mouse button.
class SplashInput : public SplashTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SplashInput, LeavesAtTheNextUpdate) {
    EVT::Event_Key space(EVT::ET_KEY, ' ', true, 0);
    EVT::Event_Mouse click(EVT::ET_MOUSE, GameGL::WIDTH / 2, GameGL::HEIGHT / 2,
                           EVT::Event_Mouse::BUTTON_LEFT, true);
    EVT::I_Event& input =
        std::string(GetParam()) == "key" ? static_cast<EVT::I_Event&>(space) : click;
    GameTest::EventLog log({EVT::ET_ANYINPUT});
    update(10);
    // Into the fade, which starts after 100 ms.
    update(150);
    // A key the layout does not name is no input for the splash.
    EVT::Event_Key other(EVT::ET_KEY, 'q', true, 0);
    raise(other);
    update(10);
    EXPECT_EQ(log.counts[EVT::ET_ANYINPUT], 0);

    // The controller turns the press into "ANYINPUT" when the view is updated, after the
    // logic of that update has run; the splash leaves at the update after the event.
    raise(input);
    update(10);
    EXPECT_EQ(log.counts[EVT::ET_ANYINPUT], 1);
    EXPECT_TRUE(entered.empty());
    update(10);
    EXPECT_TRUE(left());
}

INSTANTIATE_TEST_SUITE_P(KeyOrClick, SplashInput, ::testing::Values("key", "click"),
                         [](const auto& info) { return std::string(info.param); });

struct SplashWithoutPicture : SplashTest {
    SplashWithoutPicture()
        : SplashTest({{"SPLASH_SCREEN", "missing.tga"},
                      {"SPLASH_FADE_FROM", ""},
                      {"SPLASH_FADE_DURATION", ""}}) {}
};

TEST_F(SplashWithoutPicture, LeavesAtTheFirstUpdate) {
    // The fade keys are not even read.
    update(10);
    EXPECT_TRUE(left());
}

TEST(SplashLogic, AnUnreadableLayoutStopsTheGameWithStatus1) {
    GameGL gl({{"ANYINPUT_INPUT_CFG", TestSupport::dataPath("states/G/nothing.cfg")}});
    Tarvel::SplashLogic splash;
    EXPECT_EXIT(splash.onEnter("", ""), ::testing::ExitedWithCode(1),
                ": Failed to create ANYINPUT InputController using .*/nothing.cfg: no such file\n");
}

} // namespace
