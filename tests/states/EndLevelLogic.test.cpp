#include "states/EndLevelLogic.h"

#include "CFG/Global.h"
#include "Font/FontManager.h"
#include "Font/I_Font.h"
#include "Font/I_FontManager.h"
#include "Game/LogicController.h"
#include "MatSys/I_Color.h"
#include "rules/Globals.h"
#include "rules/MyEventType.h"

#include "support/game/GameGLFixture.h"
#include "support/game/LogicStateTestSupport.h"
#include "support/game/RecordingFonts.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using GameTest::Drawn;
using GameTest::RecordingFonts;
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr unsigned int YELLOW = 0xFFFF00FF;
constexpr unsigned int CYAN = 0x00FFFFFF;
constexpr unsigned int RED = 0xFF0000FF;
constexpr unsigned int WHITE = 0xFFFFFFFF;
constexpr unsigned int MAGENTA = 0xFF00FFFF;
constexpr unsigned int BLUE = 0x0000FFFF;

bool isBlue(const unsigned char* p) {
    return p[2] > 200 && p[0] < 60 && p[1] < 60;
}

// The screen keys: on 800 x 600, x 30 % is 240 and y 40 % from the top is 360 from the bottom.
const GameTest::Keys END_KEYS = {
    {"LEVEL_START_FONT_WIDTH_PER", "4"},
    {"LEVEL_START_FONT_HEIGHT_PER", "4"},
    {"LEVEL_START_TEXT", "Level [LEVEL], yes [LEVEL]"},
    {"LEVEL_START_COLOR", "FFFF00FF"},
    {"LEVEL_START_XPER", "30"},
    {"LEVEL_START_YPER", "40"},
    {"BONUS_TEXT", "Bonus: [BONUS]"},
    {"BONUS_COLOR", "00FFFFFF"},
    {"BONUS_XPER", "30"},
    {"BONUS_YPER", "50"},
    {"LEVEL_SCORE_TEXT", "Score so far [SCORE]"},
    {"LEVEL_SCORE_COLOR", "FF00FFFF"},
    {"LEVEL_SCORE_XPER", "30"},
    {"LEVEL_SCORE_YPER", "60"},
    {"LEVEL_START_DELAY", "500"},
    {"GAME_OVER_TEXT", "Game over"},
    {"GAME_OVER_COLOR", "FF0000FF"},
    {"GAME_OVER_XPER", "30"},
    {"GAME_OVER_YPER", "30"},
    {"SCORE_TEXT", "Score [SCORE]"},
    {"SCORE_COLOR", "FFFFFFFF"},
    {"SCORE_XPER", "30"},
    {"SCORE_YPER", "40"},
    {"BEST_SCORE_TEXT", "Best [SCORE]"},
    {"BEST_SCORE_COLOR", "FF00FFFF"},
    {"BEST_SCORE_XPER", "30"},
    {"BEST_SCORE_YPER", "50"},
    {"NEW_BEST_SCORE_TEXT", "New best [SCORE]!"},
    {"NEW_BEST_SCORE_COLOR", "0000FFFF"},
    {"NEW_BEST_SCORE_XPER", "30"},
    {"NEW_BEST_SCORE_YPER", "60"},
    {"GAME_OVER_DELAY", "1000"},
};

// The game handing over to the end-of-level state in a real window: a stand-in game state
// "RUNNING" that ends its level (or the game) at its next update, the end-of-level state, a
// stand-in pause menu "PAUSED" and a stand-in "MENUS", with the state table of the program.
class EndScene {
public:
    explicit EndScene(bool replay = false) : gl(END_KEYS) {
        CFG::addConfig(TestSupport::dataPath("states/F/menu.cfg"));
        Tarvel::Globals& globals = Tarvel::Globals::instance();
        globals.fontManager = &fonts;
        globals.logicController = &logic;
        logic.add("RUNNING", game,
                  {{"PAUSED", "PAUSED"}, {"ENDLEVEL", "ENDLEVEL"}, {"GAMEOVER", "ENDLEVEL"}});
        logic.add("ENDLEVEL", new Tarvel::EndLevelLogic(&gl.manager, replay),
                  {{"RUNNING", "RUNNING"}, {"PAUSED", "PAUSED"}, {"DONE", "MENUS"}});
        logic.add("PAUSED", paused, {{"ENDLEVEL", "ENDLEVEL"}, {"QUIT", "MENUS"}});
        // Last: with no transitions of its own it goes on to the first state, the game.
        logic.add("MENUS", menus, {});
        gl.manager.setLogicController(&logic);
    }

    ~EndScene() {
        gl.manager.setLogicController(nullptr);
        Tarvel::Globals::instance().logicController = nullptr;
    }

    // The game ends with the code at the next update.
    void end(const std::string& code) {
        game->exitCode = code;
        StateTest::update();
    }

    // What one frame of the views draws.
    std::vector<Drawn> frame() {
        fonts.drawn.clear();
        gl.clear();
        EVT::EventBus::instance().raiseEvent(EVT::ET_RENDER, false);
        return fonts.drawn;
    }

    // Whether a pixel of the last frame in the box (y from the bottom) passes the test.
    bool anyPixel(int x, int y, int width, int height, bool (*test)(const unsigned char*)) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4));
        glReadBuffer(GL_BACK);
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            if (test(&pixels[i])) {
                return true;
            }
        }
        return false;
    }

    int count(int type) const {
        const auto found = events.counts.find(type);
        return found == events.counts.end() ? 0 : found->second;
    }

    GameTest::GameGL gl;
    RecordingFonts fonts;
    GameTest::EventLog events{{EVT::ET_RESUME}};
    StateTest::FakeState* game = new StateTest::FakeState;
    StateTest::FakeState* paused = new StateTest::FakeState;
    StateTest::FakeState* menus = new StateTest::FakeState;
    // Last, so the states go first: the end-of-level state gives its font back.
    Game::LogicController logic;
};

TEST(EndLevelLogic, ShowsTheNextLevelAndBonusThenReturnsToTheGameAfterTheDelay) {
    EndScene scene;
    StateTest::update();
    Tarvel::Globals::VARS.level = 1;
    Tarvel::Globals::VARS.bonus = 7;
    Tarvel::Globals::VARS.score = 19;
    scene.end("ENDLEVEL");

    // Every placeholder replaced, text without one shown as it is; the score so far too.
    EXPECT_EQ(scene.frame(), (std::vector<Drawn>{{"Level 1, yes 1", 240, 360, YELLOW},
                                                 {"Bonus: 7", 240, 300, CYAN},
                                                 {"Score so far 19", 240, 240, MAGENTA}}));
    EXPECT_EQ(scene.events.sounds, std::vector<std::string>{"WOOHOO"});

    // Real game time: 400 ms in, the screen stays; a pause is answered with a resume, so the
    // timer runs on and the screen goes at 500 ms.
    StateTest::update(200);
    StateTest::update(200);
    EXPECT_EQ(scene.game->entries.size(), 1u);
    EVT::EventBus::instance().raiseEvent(EVT::ET_PAUSE, false);
    EXPECT_EQ(scene.count(EVT::ET_RESUME), 1);
    StateTest::update(100);
    EXPECT_EQ(scene.game->entries.back(), (Entries::value_type{"ENDLEVEL", "RUNNING"}));
    EXPECT_TRUE(scene.game->exits.empty()) << "the game plays on";
    EXPECT_TRUE(scene.frame().empty()) << "the texts went with the state";
}

TEST(EndLevelLogic, GameOverShowsTheScoresAndANewBestOnlyAboveTheOldBest) {
    EndScene scene;
    StateTest::update();
    struct Case {
        int score;
        int best;
        bool newBest;
    };
    const Case cases[] = {{12, 12, false}, {12, 11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score) + ", best " + std::to_string(c.best));
        Tarvel::Globals::VARS.score = c.score;
        Tarvel::Globals::VARS.bestScore = c.best;
        const std::size_t exits = scene.game->exits.size();
        scene.end("GAMEOVER");

        // The best score shown is the one that holds now: a new best is this game's score.
        std::vector<Drawn> expected = {{"Game over", 240, 420, RED},
                                       {"Score 12", 240, 360, WHITE},
                                       {"Best 12", 240, 300, MAGENTA}};
        if (c.newBest) {
            expected.push_back({"New best [SCORE]!", 240, 240, BLUE});
        }
        EXPECT_EQ(scene.frame(), expected);
        EXPECT_TRUE(scene.events.sounds.empty());
        // The new best shows on the screen in its own colour, on its line.
        EXPECT_EQ(scene.anyPixel(240, 235, 200, 40, isBlue), c.newBest);

        const std::size_t menuEntries = scene.menus->entries.size();
        StateTest::update(500);
        EXPECT_EQ(scene.menus->entries.size(), menuEntries) << "half the delay: still shown";
        StateTest::update(500);
        // After the game-over delay the game is torn down and the menus follow.
        ASSERT_EQ(scene.menus->entries.size(), menuEntries + 1);
        EXPECT_EQ(scene.menus->entries.back(), (Entries::value_type{"ENDLEVEL", "DONE"}));
        EXPECT_EQ(scene.game->exits.size(), exits + 1);
        EXPECT_EQ(scene.game->exits.back(), "PAUSED");
        EXPECT_TRUE(scene.frame().empty());

        // A new game from the menus: "MENUS" has no transitions, so the game follows.
        scene.menus->exitCode = "START";
        StateTest::update();
    }
}

// A delay of 0 means going on at once: a timer started with 0 would never end the screen.
TEST(EndLevelLogic, ADelayOfZeroGoesOnAtTheNextPass) {
    EndScene scene;
    StateTest::update();
    GameTest::setKeys({{"LEVEL_START_DELAY", "0"}, {"GAME_OVER_DELAY", "0"}});
    scene.end("ENDLEVEL");
    StateTest::update();
    EXPECT_EQ(scene.game->entries.back(), (Entries::value_type{"ENDLEVEL", "RUNNING"}));

    scene.end("GAMEOVER");
    StateTest::update();
    ASSERT_FALSE(scene.menus->entries.empty());
    EXPECT_EQ(scene.menus->entries.back(), (Entries::value_type{"ENDLEVEL", "DONE"}));
}

// Over a replay the screen is part of watching. Fast forward held runs its time down eight
// times as fast. A pause goes to the pause menu (no resume answers it) and comes back to the
// same screen with the time it had left; ended from the pause menu, the game behind it goes
// too.
TEST(EndLevelLogic, OverAReplayFastForwardShortensTheScreenAndAPauseComesBackToIt) {
    EndScene scene(true);
    StateTest::update();
    const auto raise = [](int type) { EVT::EventBus::instance().raiseEvent(type, false); };
    scene.end("ENDLEVEL");
    raise(Tarvel::ET_START_FAST_FORWARD);
    StateTest::update(50);
    StateTest::update(10);
    raise(Tarvel::ET_STOP_FAST_FORWARD);
    StateTest::update(10);
    EXPECT_EQ(scene.game->entries.size(), 1u) << "490 of 500 ms";
    StateTest::update(10);
    ASSERT_EQ(scene.game->entries.size(), 2u);
    EXPECT_EQ(scene.game->entries.back(), (Entries::value_type{"ENDLEVEL", "RUNNING"}));

    scene.end("ENDLEVEL");
    const std::vector<Drawn> shown = scene.frame();
    ASSERT_EQ(shown.size(), 3u);
    StateTest::update(200);
    raise(EVT::ET_PAUSE);
    StateTest::update(100);
    ASSERT_EQ(scene.paused->entries, (Entries{{"ENDLEVEL", "PAUSED"}}));
    EXPECT_EQ(scene.count(EVT::ET_RESUME), 0);
    EXPECT_TRUE(scene.frame().empty()) << "the pause menu goes over the game alone";
    StateTest::update(1000);
    // The pause menu plays on: a resume, then back to the screen it paused.
    raise(EVT::ET_RESUME);
    scene.paused->exitCode = "ENDLEVEL";
    StateTest::update(10);
    EXPECT_EQ(scene.frame(), shown);
    EXPECT_EQ(scene.events.sounds.size(), 2u) << "one cheer per screen";
    StateTest::update(280);
    EXPECT_EQ(scene.game->entries.size(), 2u) << "490 of 500 ms";
    StateTest::update(10);
    ASSERT_EQ(scene.game->entries.size(), 3u);
    EXPECT_TRUE(scene.game->exits.empty());

    // The game-over screen paused, and watching ended from the pause menu.
    scene.end("GAMEOVER");
    raise(EVT::ET_PAUSE);
    StateTest::update();
    ASSERT_EQ(scene.paused->entries.size(), 2u);
    raise(EVT::ET_RESUME);
    Game::I_LogicState* endLevel = scene.logic.getState("ENDLEVEL");
    endLevel->doExit("PAUSED");
    EXPECT_EQ(scene.game->exits, std::vector<std::string>{"PAUSED"});
    scene.paused->exitCode = "QUIT";
    StateTest::update();
    EXPECT_EQ(scene.menus->entries.back(), (Entries::value_type{"PAUSED", "QUIT"}));
    EXPECT_TRUE(scene.frame().empty());
}

} // namespace
