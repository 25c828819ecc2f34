#include "states/GameLogic.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_InputController.h"
#include "EVT/Event_Key.h"
#include "EVT/Event_Mouse.h"
#include "EVT/Event_Update.h"
#include "Game/I_LogicState.h"
#include "Game/LogicController.h"
#include "replay/Replay.h"
#include "rules/Event_AimAt.h"
#include "rules/GameWorld.h"
#include "rules/Globals.h"
#include "rules/MyEventType.h"
#include "rules/Player.h"
#include "support/ErrorCapture.h"
#include "support/TempDir.h"
#include "support/game/GameGLFixture.h"
#include "support/game/RecordingFonts.h"
#include "view/GameView.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using GameTest::GameGL;
using Strings = std::vector<std::string>;
using Tarvel::Globals;

// A state the game hands over to: records how it was entered and leaves with the exit code
// the test gives it, after running the test's action (as the real states tear the game down).
class StubState : public Game::I_LogicState {
public:
    void setPause(bool) override {}
    void onEnter(const std::string& from, const std::string& code) override {
        entries.push_back(from + ">" + code);
    }
    std::string onUpdate(long) override {
        if (next.empty()) {
            return next;
        }
        if (onLeave) {
            onLeave();
        }
        std::string code;
        code.swap(next);
        return code;
    }
    void doExit(const std::string&) override {}

    Strings entries;
    std::string next;
    std::function<void()> onLeave;
};

// Collects the texts of "MUSIC" events and counts the other types.
class Recorder : public EVT::I_EventConsumer {
public:
    explicit Recorder(const std::vector<int>& types) {
        for (int type : types) {
            EVT::EventBus::instance().addConsumer(type, this);
        }
    }
    ~Recorder() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event* event) override {
        if (auto* text = dynamic_cast<EVT::EventWithString*>(event);
            text && event->type == EVT::ET_MUSIC) {
            music.push_back(text->getString());
        }
        ++counts[event->type];
    }
    Strings music;
    std::map<int, int> counts;
};

// The small game of the default keys, with its own layout, in the real window: a level of
// waves "4:1" (4 cows within a second), then one of "0:1" (no cow), then "1:1,1:1"; shots
// from 5 plus one per cow; a world life of 5.
GameTest::Keys gameKeys(const GameTest::Keys& changes = {}) {
    GameTest::Keys keys = {
        {"GAME_SEED", "7"},
        {"AUTO_PAUSE_DELAY", "0"},
        {"EXTRA_AMMO_MULT", "1"},
        {"GROUND_POS", "0,-30"},
        {"GROUND_TARGET", "0,-30"},
        {"GAME_INPUT_CFG", TestSupport::dataPath("game/input/game.cfg")},
        {"MUSIC_ON", "YES"},
        {"PLAYER_BOX_WIDTH_PER", "20"},
        {"PLAYER_BOX_HEIGHT_PER", "10"},
        {"AIM_DELAY", "50"},
        {"FIRE_DWELL_DELAY", "500"},
        {"FIRE_DWELL_RADIUS", "5"},
        {"MOUSE_AIM_TURN_DIFF", "0.1"},
        {"MOUSE_AIM_TURN_SPEED", "1"},
        {"MOUSE_AIM_ON", "NO"},
        {"WORLD_LIFE", "5"},
        {"HERD_WAVES_0", "4:1"},
        {"HERD_WAVES_1", "0:1"},
    };
    keys.insert(keys.end(), changes.begin(), changes.end());
    return keys;
}

// The game state and the states it hands over to, in the game's state table, driven through
// the game manager by "UPDATE" and "RENDER" events as the main loop drives them.
class GameLogicTest : public ::testing::Test {
protected:
    explicit GameLogicTest(const GameTest::Keys& changes = {},
                           const Tarvel::Replay* replay = nullptr)
        : gl(gameKeys(changes)) {
        Globals::VARS = Globals::Vars();
        game = new Tarvel::GameLogic(&gl.manager, replay);
        logic.add("RUNNING", game,
                  {{"QUIT", "MENUS"},
                   {"PAUSED", "PAUSED"},
                   {"ENDLEVEL", "ENDLEVEL"},
                   {"GAMEOVER", "ENDLEVEL"}});
        logic.add("PAUSED", paused, {{"RUNNING", "RUNNING"}, {"QUIT", "MENUS"}});
        logic.add("ENDLEVEL", endLevel, {{"RUNNING", "RUNNING"}, {"DONE", "MENUS"}});
        logic.add("MENUS", menus, {{"START", "RUNNING"}});
        gl.manager.setLogicController(&logic);
    }
    ~GameLogicTest() override { gl.manager.setLogicController(nullptr); }

    void pass(long ms = 50) {
        EVT::Event_Update update(EVT::ET_UPDATE, ms);
        EVT::EventBus::instance().raiseEvent(&update, false);
        gl.clear();
        EVT::EventBus::instance().raiseEvent(EVT::ET_RENDER, false);
    }

    // Passes until the state is entered again, at most the given game time.
    bool runUntilEntered(const StubState& state, long maxMs) {
        const std::size_t seen = state.entries.size();
        for (long t = 0; t < maxMs && state.entries.size() == seen; t += 50) {
            pass();
        }
        return state.entries.size() > seen;
    }

    static void key(char k, bool pressed) {
        EVT::Event_Key event(EVT::ET_KEY, k, pressed, 0);
        EVT::EventBus::instance().raiseEvent(&event, false);
    }

    static void raise(int type) { EVT::EventBus::instance().raiseEvent(type, false); }

    // A click at the window pixel (x, y from the top), as the window reports it.
    void click(float x, float y) {
        const int wx = static_cast<int>(x), wy = static_cast<int>(y);
        for (auto [button, pressed] : {std::pair{0, false}, {1, true}, {1, false}}) {
            EVT::Event_Mouse event(EVT::ET_MOUSE, wx, wy, button, pressed);
            EVT::EventBus::instance().raiseEvent(&event, false);
            pass();
        }
    }

    // The bus's consumers of every type that has any.
    static Strings busConsumers() {
        std::ostringstream out;
        std::streambuf* old = std::clog.rdbuf(out.rdbuf());
        EVT::EventBus::instance().dump();
        std::clog.rdbuf(old);
        Strings lines;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() != ':') {
                lines.push_back(line);
            }
        }
        return lines;
    }

    GameGL gl;
    Recorder recorder{{EVT::ET_MUSIC, EVT::ET_PAUSE}};
    // Owned by the logic controller, which goes before the window and the services.
    Tarvel::GameLogic* game;
    StubState* paused = new StubState;
    StubState* endLevel = new StubState;
    StubState* menus = new StubState;
    Game::LogicController logic;
};

TEST_F(GameLogicTest, PlaysLevelsToTheirEndAndTheGameToItsEnd) {
    const Strings before = busConsumers();
    pass();
    // A new game: the cannon has 5 shots and one per cow of the level.
    Tarvel::Player* player = game->getPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getAmmo(), 9);
    EXPECT_EQ(Globals::VARS.level, 0);
    EXPECT_EQ(recorder.music, Strings{"GAME_MUSIC"});

    // The game's layout is active. Holding "x" turns the cannon a step at once and one more
    // every 1/60 s ("START_TURN_CW"), 7 steps in two passes of 50 ms; letting go stops it
    // ("STOP_TURN_CW").
    key('x', true);
    pass();
    pass();
    key('x', false);
    pass();
    pass();
    EXPECT_EQ(player->getAngle(), -49);
    // Turned away from where the cows come, so that no shot hits one.
    key('x', true);
    for (int i = 0; i < 8; ++i) {
        pass();
    }
    key('x', false);
    EXPECT_EQ(player->getAngle(), -60);

    // A shot with the space key, and one with a click on the area that follows the cannon:
    // 5 % right of and 10 % above the cannon on the screen, 20 x 10 % in size.
    key(' ', true);
    pass();
    key(' ', false);
    EXPECT_EQ(player->getAmmo(), 8);
    float px = 0, py = 0;
    game->getView()->getPlayerScreenPos(px, py);
    click((px + 5 + 21) * 8, (py - 10 + 5) * 6); // just right of it
    EXPECT_EQ(player->getAmmo(), 8);
    click((px + 5 + 19) * 8, (py - 10 + 5) * 6);
    EXPECT_EQ(player->getAmmo(), 7);

    // The cows land, the level ends with 7 shots left: level 1, bonus 7, score 7.
    ASSERT_TRUE(runUntilEntered(*endLevel, 60000));
    EXPECT_EQ(endLevel->entries.back(), "RUNNING>ENDLEVEL");
    EXPECT_EQ(Globals::VARS.level, 1);
    EXPECT_EQ(Globals::VARS.bonus, 7);
    EXPECT_EQ(Globals::VARS.score, 7);
    EXPECT_EQ(game->getWorld()->getLife(), 1);

    // Back in the game for a level without cows: 5 shots, and 5 x 2 more points.
    endLevel->next = "RUNNING";
    pass();
    EXPECT_EQ(player->getAmmo(), 5);
    ASSERT_TRUE(runUntilEntered(*endLevel, 60000));
    EXPECT_EQ(Globals::VARS.level, 2);
    EXPECT_EQ(Globals::VARS.bonus, 5);
    EXPECT_EQ(Globals::VARS.score, 17);

    // The next level's first cow takes the last life. The end-of-level state shows the game
    // over and tears the game down, as the real one does.
    endLevel->next = "RUNNING";
    ASSERT_TRUE(runUntilEntered(*endLevel, 60000));
    EXPECT_EQ(endLevel->entries.back(), "RUNNING>GAMEOVER");
    EXPECT_EQ(Globals::VARS.level, 2);
    EXPECT_EQ(Globals::VARS.bestScore, 0);
    endLevel->next = "DONE";
    endLevel->onLeave = [this] { game->doExit("PAUSED"); };
    pass();
    EXPECT_EQ(menus->entries, Strings{"ENDLEVEL>DONE"});
    EXPECT_EQ(game->getView(), nullptr);
    EXPECT_EQ(game->getPlayer(), nullptr);
    EXPECT_EQ(Globals::VARS.bestScore, 17);

    // Nothing of the game is left listening: the bus is as it was before the game, and the
    // game's events find nothing that is gone.
    pass();
    EXPECT_EQ(busConsumers(), before);
    for (int type : {Tarvel::ET_FIRE, Tarvel::ET_TURN_CW, Tarvel::ET_START_TURN_CCW,
                     Tarvel::ET_MOUSE_AIM, Tarvel::ET_ENDLEVEL, Tarvel::ET_GAMEOVER}) {
        raise(type);
    }
    Tarvel::Event_AimAt aim(1, 2, {0, 1, 0});
    EVT::EventBus::instance().raiseEvent(&aim, false);
    key(' ', true);
    pass();
    // With "AUTO_PAUSE_DELAY" 0 the game never paused itself.
    EXPECT_EQ(recorder.counts[EVT::ET_PAUSE], 0);

    // The menu starts a new game: from level 0, score 0 and a whole world.
    menus->next = "START";
    pass();
    ASSERT_NE(game->getWorld(), nullptr);
    EXPECT_EQ(game->getWorld()->getLife(), 5);
    EXPECT_EQ(game->getPlayer()->getAmmo(), 9);
    EXPECT_EQ(Globals::VARS.score, 0);
    EXPECT_EQ(Globals::VARS.level, 0);
    EXPECT_EQ(Globals::VARS.bestScore, 17);
}

TEST_F(GameLogicTest, TheFirstGameOverWinsAndALevelEndCountsOnce) {
    pass();
    const int ammo = game->getPlayer()->getAmmo();
    raise(Tarvel::ET_ENDLEVEL);
    raise(Tarvel::ET_GAMEOVER);
    raise(Tarvel::ET_ENDLEVEL);
    raise(Tarvel::ET_GAMEOVER);
    EXPECT_EQ(Globals::VARS.level, 1);
    EXPECT_EQ(Globals::VARS.bonus, ammo);
    EXPECT_EQ(Globals::VARS.score, ammo);
    pass();
    EXPECT_EQ(endLevel->entries, Strings{"RUNNING>GAMEOVER"});
}

class PausingGameTest : public GameLogicTest {
protected:
    PausingGameTest()
        : GameLogicTest(
              {{"AUTO_PAUSE_DELAY", "1000"}, {"EXTRA_AMMO_MULT", "1.5"}, {"HERD_WAVES_0", "3:1"}}) {
    }

    // As the pause menu resumes the game.
    void resume() {
        paused->next = "RUNNING";
        paused->onLeave = [] { EVT::EventBus::instance().raiseEvent(EVT::ET_RESUME, false); };
        pass();
    }
};

TEST_F(PausingGameTest, PausesWhenIdleAndResumingAddsNoShots) {
    pass();
    Tarvel::Player* player = game->getPlayer();
    EXPECT_EQ(player->getAmmo(), 9); // 5 + 1.5 x 3, truncated
    // Shots keep the game going; a second without any pauses it.
    for (int i = 0; i < 3; ++i) {
        key(' ', true);
        pass(400);
        key(' ', false);
    }
    EXPECT_TRUE(paused->entries.empty());
    EXPECT_EQ(player->getAmmo(), 6);
    pass(600);
    pass(400);
    EXPECT_EQ(recorder.counts[EVT::ET_PAUSE], 1);
    EXPECT_EQ(paused->entries, Strings{"RUNNING>PAUSED"});

    // Resuming runs the entry again: the same game, the pauser re-armed, but no new shots.
    resume();
    EXPECT_EQ(game->getPlayer(), player);
    EXPECT_EQ(player->getAmmo(), 6);
    EXPECT_EQ(recorder.music, (Strings{"GAME_MUSIC", "GAME_MUSIC"}));
    pass(1000);
    pass();
    EXPECT_EQ(paused->entries.size(), 2u);
}

// The old rule, kept for whoever wants it: every resume tops up as a level start does.
TEST_F(PausingGameTest, UnderTheOldRuleResumingTopsUpTheShots) {
    GameTest::setKeys({{"RESUME_ADDS_AMMO", "YES"}});
    pass();
    Tarvel::Player* player = game->getPlayer();
    EXPECT_EQ(player->getAmmo(), 9);
    raise(EVT::ET_PAUSE);
    pass();
    ASSERT_EQ(paused->entries, Strings{"RUNNING>PAUSED"});
    resume();
    EXPECT_EQ(player->getAmmo(), 13);
}

// A level end decided in the same pass as a pause is reported once the game resumes, instead
// of being lost behind the pause (the creator does not report it twice).
TEST_F(PausingGameTest, ALevelEndSurvivesAPause) {
    pass();
    raise(Tarvel::ET_ENDLEVEL);
    raise(EVT::ET_PAUSE);
    pass();
    EXPECT_EQ(paused->entries, Strings{"RUNNING>PAUSED"});
    EXPECT_TRUE(endLevel->entries.empty());
    resume();
    pass();
    EXPECT_EQ(endLevel->entries, Strings{"RUNNING>ENDLEVEL"});
    EXPECT_EQ(Globals::VARS.level, 1);
}

// The other order: a pause asked for before the level ends in the same pass. The level end
// still counts, and the game goes on to it after the pause instead of waiting for ever.
TEST_F(PausingGameTest, ALevelEndAfterAPauseInTheSamePassCounts) {
    pass();
    raise(EVT::ET_PAUSE);
    raise(Tarvel::ET_ENDLEVEL);
    pass();
    EXPECT_EQ(paused->entries, Strings{"RUNNING>PAUSED"});
    EXPECT_EQ(Globals::VARS.level, 1);
    resume();
    pass();
    EXPECT_EQ(endLevel->entries, Strings{"RUNNING>ENDLEVEL"});
    EXPECT_EQ(Globals::VARS.level, 1);
}

// Once a level or the game has ended, the cannon rests and nothing arms a pause: the bonus
// counted stays the ammunition shown, and no pause reaches the menus after the game.
TEST_F(PausingGameTest, TheCannonAndThePauserRestOnceTheLevelOrGameHasEnded) {
    pass();
    Tarvel::Player* player = game->getPlayer();
    key('x', true); // a turn held into the end of the level
    pass();
    raise(Tarvel::ET_ENDLEVEL);
    pass();
    ASSERT_EQ(endLevel->entries, Strings{"RUNNING>ENDLEVEL"});
    const int ammo = player->getAmmo();
    const float angle = player->getAngle();
    ASSERT_EQ(Globals::VARS.bonus, ammo);

    auto playAtTheEndScreen = [&] {
        for (int i = 0; i < 3; ++i) {
            key(' ', true);
            pass(400);
            key(' ', false);
            raise(Tarvel::ET_FIRE);
            raise(Tarvel::ET_TURN_CW);
            pass(400);
        }
    };
    playAtTheEndScreen();
    EXPECT_EQ(player->getAmmo(), ammo);
    EXPECT_EQ(player->getAngle(), angle);
    EXPECT_EQ(recorder.counts[EVT::ET_PAUSE], 0);

    // Back in the game the controls work again, and the turn held before is let go.
    key('x', false);
    endLevel->next = "RUNNING";
    pass();
    const float resumedAngle = player->getAngle();
    pass();
    EXPECT_EQ(player->getAngle(), resumedAngle);
    const int topped = player->getAmmo();
    raise(Tarvel::ET_FIRE);
    EXPECT_EQ(player->getAmmo(), topped - 1);

    // The game ends and is torn down; activity afterwards arms no pause.
    raise(Tarvel::ET_GAMEOVER);
    pass();
    endLevel->next = "DONE";
    endLevel->onLeave = [this] { game->doExit("PAUSED"); };
    pass();
    ASSERT_EQ(menus->entries, Strings{"ENDLEVEL>DONE"});
    playAtTheEndScreen();
    pass(2000);
    EXPECT_EQ(recorder.counts[EVT::ET_PAUSE], 0);
}

// The pause menu takes the input over while a turn key is down, and the key goes up during the
// pause: the cannon stops there instead of turning on after the game resumes.
TEST_F(PausingGameTest, ATurnHeldIntoAPauseEndsThere) {
    pass();
    Tarvel::Player* player = game->getPlayer();
    const float start = player->getAngle();
    key('z', true);
    pass();
    pass();
    raise(EVT::ET_PAUSE);
    pass();
    ASSERT_EQ(paused->entries, Strings{"RUNNING>PAUSED"});
    EVT::Event_InputController menu(EVT::ET_INPUT_CONTROLLER, "PAUSE_MENU", 1);
    EVT::EventBus::instance().raiseEvent(&menu, false);
    key('z', false);
    const float turned = player->getAngle();
    EXPECT_GT(turned, start);
    resume();
    pass();
    pass();
    EXPECT_EQ(player->getAngle(), turned);
}

// The player's own fire key, from the settings, replaces the layout's key when the game builds
// its input: it fires, and Space, the layout's key, no longer does.
struct PlayersKeyGameTest : GameLogicTest {
    PlayersKeyGameTest() : GameLogicTest({{"KEY_FIRE", "k"}}) {}
};

TEST_F(PlayersKeyGameTest, ReplacesTheLayoutsKeyForItsAction) {
    Recorder fires{{Tarvel::ET_FIRE}};
    pass();
    Tarvel::Player* player = game->getPlayer();
    ASSERT_NE(player, nullptr);
    const int ammo = player->getAmmo();
    const auto tap = [this](char k) {
        key(k, true);
        pass();
        key(k, false);
        pass();
    };
    tap(' ');
    EXPECT_EQ(fires.counts[Tarvel::ET_FIRE], 0);
    tap('k');
    EXPECT_EQ(fires.counts[Tarvel::ET_FIRE], 1);
    EXPECT_EQ(player->getAmmo(), ammo - 1);
}

// The shipped layout with the keys of a player's settings: Pause's one key of an earlier
// version, and a key added to turning left. Escape still pauses and P no longer does; the
// layout's keys and the added one all turn.
struct ShippedLayoutGameTest : GameLogicTest {
    ShippedLayoutGameTest()
        : GameLogicTest({{"GAME_INPUT_CFG", TestSupport::dataPath("../../data/input/game.cfg")},
                         {"KEY_PAUSE", "o"},
                         {"KEY_TURN_LEFT", "LEFT, a, j"}}) {}
    ~ShippedLayoutGameTest() override {
        GameTest::setKeys({{"KEY_PAUSE", ""}, {"KEY_TURN_LEFT", ""}});
    }

    void tap(char k) {
        key(k, true);
        pass();
        key(k, false);
        pass();
    }
};

TEST_F(ShippedLayoutGameTest, EscapeStillPausesAndEveryTurnKeyTurns) {
    pass();
    Tarvel::Player* player = game->getPlayer();
    ASSERT_NE(player, nullptr);
    for (const char k : {'a', 'j'}) {
        const float before = player->getAngle();
        tap(k);
        EXPECT_NE(player->getAngle(), before) << k;
    }
    tap('p');
    EXPECT_EQ(recorder.counts[EVT::ET_PAUSE], 0);
    tap(EVT::Event_Key::KEY_ESC);
    EXPECT_EQ(recorder.counts[EVT::ET_PAUSE], 1);
}

TEST_F(ShippedLayoutGameTest, ThePlayersPauseKeyPauses) {
    pass();
    tap('o');
    EXPECT_EQ(recorder.counts[EVT::ET_PAUSE], 1);
}

// The recorded game of tests/data/replays/golden.tvr: its first two levels take about half a
// minute of game time each.
const Tarvel::Replay& golden() {
    static const Tarvel::Replay l_replay = [] {
        Tarvel::Replay replay;
        EXPECT_EQ(Tarvel::Replay::readFile(TestSupport::dataPath("replays/golden.tvr"), replay),
                  "");
        return replay;
    }();
    return l_replay;
}

constexpr unsigned int CAPTION_COLOR = 0x10E0F0FF;

// The game state showing that replay with the shipped replay layout (F held runs it fast, P
// pauses), its caption in a colour of its own.
struct WatchedReplayTest : GameLogicTest {
    WatchedReplayTest()
        : GameLogicTest({{"REPLAY_INPUT_CFG", TestSupport::dataPath("../../data/input/replay.cfg")},
                         {"REPLAY_TEXT", "Replay"},
                         {"REPLAY_FAST_TEXT", "Replay fast"},
                         {"REPLAY_COLOR", "10E0F0FF"},
                         {"REPLAY_XPER", "3"},
                         {"REPLAY_YPER", "4"},
                         {"REPLAY_FONT_WIDTH_PER", "3"},
                         {"REPLAY_FONT_HEIGHT_PER", "5"},
                         {"HUD_FONT_WIDTH_PER", "3"},
                         {"HUD_FONT_HEIGHT_PER", "5"},
                         {"HUD_SCORE_XPER", "5"},
                         {"HUD_SCORE_YPER", "10"},
                         {"HUD_SCORE_COLOR", "FFFFFFFF"},
                         {"HUD_LEVEL_XPER", "40"},
                         {"HUD_LEVEL_YPER", "10"},
                         {"HUD_LEVEL_COLOR", "FFFFFFFF"},
                         {"HUD_LIFE_XPER", "70"},
                         {"HUD_LIFE_YPER", "10"},
                         {"HUD_LIFE_COLOR", "FFFFFFFF"},
                         {"HIT_CUE_COLOR", "FFFFFFFF"},
                         {"HIT_CUE_RISE_PER", "10"}},
                        &golden()) {
        CFG::addConfig(TestSupport::dataPath("states/F/menu.cfg"));
        golden().applyKeys();
        Globals::instance().fontManager = &fonts;
    }
    // The caption's font goes back to the fonts before they go.
    ~WatchedReplayTest() override {
        game->doExit("");
        Globals::instance().fontManager = nullptr;
    }

    // The caption the next frame shows.
    std::string caption() {
        fonts.drawn.clear();
        gl.clear();
        EVT::EventBus::instance().raiseEvent(EVT::ET_RENDER, false);
        std::string text;
        for (const GameTest::Drawn& drawn : fonts.drawn) {
            if (drawn.rgba == CAPTION_COLOR) {
                text += drawn.text;
            }
        }
        return text;
    }

    GameTest::RecordingFonts fonts;
};

// Fast forward is what the key says, through a level end and on the screens after it: held
// into the next level it runs that level fast; let go on the level-end screen, the caption
// says so at once; the pause key works there too.
TEST_F(WatchedReplayTest, FastForwardFollowsTheKeyThroughALevelEnd) {
    pass();
    EXPECT_EQ(caption(), "Replay");
    key('f', true);
    pass();
    EXPECT_EQ(caption(), "Replay fast");
    // 5 s of passes are 40 s of play.
    ASSERT_TRUE(runUntilEntered(*endLevel, 5000));
    EXPECT_EQ(endLevel->entries.back(), "RUNNING>ENDLEVEL");
    EXPECT_EQ(caption(), "Replay fast");

    endLevel->next = "RUNNING";
    pass();
    EXPECT_EQ(caption(), "Replay fast");
    ASSERT_TRUE(runUntilEntered(*endLevel, 5000));

    key('f', false);
    pass();
    EXPECT_EQ(caption(), "Replay");
    key('p', true);
    key('p', false);
    pass();
    EXPECT_EQ(recorder.counts[EVT::ET_PAUSE], 1);
}

// Before the first game and after teardown there is no cannon whose shots could be counted.
TEST(GameLogicNoGameTest, EventsWithoutAGameAreHarmless) {
    GameTest::useGameKeys(gameKeys());
    Globals::VARS = Globals::Vars();
    Game::GameManager manager(nullptr, nullptr);
    Tarvel::GameLogic game(&manager);
    EVT::EventBus::instance().raiseEvent(Tarvel::ET_ENDLEVEL, false);
    EXPECT_EQ(Globals::VARS.level, 0);
    EXPECT_EQ(game.onUpdate(16), "");
    game.setPause(true);
    EXPECT_EQ(game.onUpdate(16), Tarvel::GameLogic::STATE_PAUSED);
    game.doExit("");
}

TEST(GameLogicDeathTest, ABadLayoutStopsTheProgram) {
    TestSupport::TempDir dir;
    const std::string missing = dir.file("missing.cfg");
    const std::string strange = dir.write("strange.cfg", "INPUT_CONTROLLER_NAME == GAME\n"
                                                         "GAME_AREA_LIST == TURRET\n"
                                                         "GAME_TURRET_RELATIVE_AREA == TURRET\n");
    struct Case {
        std::string layout;
        std::string message;
    };
    const Case cases[] = {
        {missing, ": Failed to create GAME InputController using " + missing + ": no such file\n"},
        {strange, ": Unknown Player ScreenArea type: TURRET \\(" + strange + ": area TURRET\\)\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                GameGL gl(gameKeys({{"GAME_INPUT_CFG", c.layout}}));
                Tarvel::GameLogic game(&gl.manager);
                game.onEnter("", "");
            },
            ::testing::ExitedWithCode(1), c.message);
    }
}

TEST(GameLogic, ALayoutForAnotherControllerIsWarnedAbout) {
    TestSupport::TempDir dir;
    const std::string layout = dir.write("play.cfg", "INPUT_CONTROLLER_NAME == PLAY\n");
    GameGL gl(gameKeys({{"GAME_INPUT_CFG", layout}}));
    Tarvel::GameLogic game(&gl.manager);
    const TestSupport::ErrorCapture errors;
    game.onEnter("", "");
    EXPECT_EQ(errors.text(), "WARNING: Input layout " + layout +
                                 ": INPUT_CONTROLLER_NAME is \"PLAY\", but the game turns on "
                                 "\"GAME\", so the layout is never used\n");
    game.doExit("");
}

} // namespace
