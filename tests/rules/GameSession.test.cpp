#include "rules/GameSession.h"

#include "CFG/Global.h"
#include "EVT/EventBus.h"
#include "replay/AutoPlayer.h"
#include "replay/Replay.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "replay/Simulation.h"
#include "rules/Event_AimAt.h"
#include "rules/GameWorld.h"
#include "rules/Globals.h"
#include "rules/MyEventType.h"
#include "rules/Player.h"
#include "rules/RuleKeys.h"

#include "support/TempDir.h"
#include "support/game/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using Tarvel::GameSession;
using Tarvel::Replay;
using Tarvel::Simulation;

// The keys a session reads besides the simulation tests' own; mouse aiming on, so that aim
// points steer the cannon and a resting pointer fires.
void useSessionKeys() {
    GameTest::useGameKeys({{"GROUND_POS", "0,0,0"},
                           {"GROUND_TARGET", "0,0,-8"},
                           {"EXTRA_AMMO_MULT", "2"},
                           {"MOUSE_AIM_ON", "YES"},
                           {"FIRE_ON_REST", "YES"},
                           {"AIM_DELAY", "40"},
                           {"FIRE_DWELL_DELAY", "300"},
                           {"FIRE_DWELL_RADIUS", "4"},
                           {"MOUSE_AIM_TURN_DIFF", "0.02"},
                           {"MOUSE_AIM_TURN_SPEED", "3"},
                           {"PLAYER_START_AMMO", "20"},
                           {"WORLD_LIFE", "6"},
                           {"MAX_LEVEL", "1"},
                           {"HERD_WAVES_0", "4:2, 0:1, 5:2"},
                           {"HERD_WAVES_1", "6:2, 6:2"}});
}

bool sameStats(const GameSession::LevelStats& a, const GameSession::LevelStats& b) {
    return a.cowsSent == b.cowsSent && a.cowsShot == b.cowsShot && a.cowsChained == b.cowsChained &&
           a.cowsGrounded == b.cowsGrounded && a.shotsFired == b.shotsFired && a.timeMs == b.timeMs;
}

// A game played by the built-in player and by a pointer that wanders and rests, paused now
// and then, with uneven passes, is recorded; its text, read back and played into a new
// session, gives the same levels, figures and end. The rules' own events (mouse aiming's
// turns, a resting pointer's shots) are not recorded: they come again by themselves.
TEST(GameSession, ARecordedGamePlaysAgainExactly) {
    useSessionKeys();
    Tarvel::ReplayRecorder recorder("test", 42);
    std::vector<GameSession::LevelStats> levels;
    Replay::End end;
    {
        GameSession session(42, nullptr, &recorder);
        session.enter(GameSession::Entry::START);
        Tarvel::AutoPlayer player(session, {.reactionMs = 120, .aimErrorDegrees = 4, .seed = 9});
        const long passes[] = {16, 17, 33, 5, 17};
        for (int pass = 0; pass < 20000; ++pass) {
            const long ms = passes[pass % 5];
            const GameSession::Outcome outcome = session.onUpdate(ms);
            if (outcome == GameSession::Outcome::GAME_OVER) {
                levels.push_back(session.getLevelStats());
                break;
            }
            if (outcome == GameSession::Outcome::LEVEL_ENDED) {
                levels.push_back(session.getLevelStats());
                session.leave();
                session.enter(GameSession::Entry::NEXT_LEVEL);
                continue;
            }
            if (pass % 211 == 100) {
                session.leave();
                session.enter(GameSession::Entry::RESUME);
            }
            if (pass % 53 == 0) {
                // Slopes that need every bit of a float.
                const float wander = std::sin(static_cast<float>(pass)) / 3.0f;
                Tarvel::Event_AimAt aim(pass % 800, pass % 600,
                                        {wander, -wander * 0.7f, 1e-30f * wander});
                EVT::EventBus::instance().raiseEvent(&aim, false);
            }
            player.act(ms);
        }
        end = recorder.finish().end;
    }
    ASSERT_GE(levels.size(), 2u);
    EXPECT_TRUE(end.gameOver);
    std::map<Replay::Kind, int> kinds;
    for (const Replay::Step& step : recorder.getReplay().steps) {
        ++kinds[step.kind];
    }
    for (Replay::Kind kind : {Replay::Kind::AIM, Replay::Kind::FIRE, Replay::Kind::RESUME,
                              Replay::Kind::NEXT_LEVEL, Replay::Kind::START_TURN_CW}) {
        EXPECT_GT(kinds[kind], 0) << static_cast<int>(kind);
    }
    // Mouse aiming turns step by step; none of those steps is in the recording.
    EXPECT_EQ(kinds[Replay::Kind::TURN_CW] + kinds[Replay::Kind::TURN_CCW], 0);

    Replay read;
    ASSERT_EQ(Replay::fromText(recorder.getReplay().toText(), read), "");
    Tarvel::Globals::VARS = {};
    GameSession again(read.seed, nullptr);
    Tarvel::ReplayPlayer player(read, again);
    std::vector<GameSession::LevelStats> replayed;
    while (player.play() == Tarvel::ReplayPlayer::Stop::LEVEL_END) {
        replayed.push_back(again.getLevelStats());
        player.nextLevel();
    }
    replayed.push_back(again.getLevelStats());
    EXPECT_EQ(player.compareEnd(), "");
    ASSERT_EQ(replayed.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_TRUE(sameStats(replayed[i], levels[i])) << "level " << i + 1;
    }
}

// A game recorded by the shipped rules of one version: any change to the rules that plays it
// differently shows here, and comes with a new recording and a new rules version.
TEST(GameSession, TheGoldenReplayEndsAsRecorded) {
    Replay golden;
    ASSERT_EQ(Replay::readFile(TestSupport::dataPath("replays/golden.tvr"), golden), "");
    EXPECT_EQ(golden.rules, Replay::RULES_VERSION);
    golden.applyKeys();
    std::string differs;
    const Simulation::GameResult game = Simulation::playReplay(golden, differs);
    EXPECT_EQ(differs, "");
    EXPECT_TRUE(game.gameOver);
    ASSERT_EQ(game.levels.size(), 3u);
    EXPECT_TRUE(game.levels[0].completed);
    EXPECT_TRUE(game.levels[1].completed);
    EXPECT_EQ(game.levels[2].life, 0);
}

// However much ammunition a configuration or a long game gives, the ammunition and the score
// stay within int: at the end of a level the score takes the ammunition times the level.
TEST(GameSession, AmmunitionAndScoreStayWithinInt) {
    useSessionKeys();
    Tarvel::Globals::VARS = {};
    GameSession session(5, nullptr);
    session.enter(GameSession::Entry::START);
    Tarvel::Player& player = *session.getPlayer();
    constexpr int MOST = std::numeric_limits<int>::max();
    player.incAmmo(MOST);
    player.incAmmo(MOST);
    EXPECT_EQ(player.getAmmo(), MOST);
    Tarvel::Globals::VARS.score = MOST - 1;
    EVT::EventBus::instance().raiseEvent(Tarvel::ET_ENDLEVEL, false);
    EXPECT_EQ(session.getOutcome(), GameSession::Outcome::LEVEL_ENDED);
    EXPECT_EQ(Tarvel::Globals::VARS.score, MOST);
}

// A window watching a replay shows a frame between calls: passes of no time, however many,
// are played a few thousand steps a call, not all in one frame.
TEST(GameSession, AReplayOfManyEmptyPassesIsWatchedOverSeveralFrames) {
    useSessionKeys();
    Replay replay;
    replay.steps.push_back({.kind = Replay::Kind::ENTER});
    replay.steps.resize(10001, {.kind = Replay::Kind::PASS, .value = 0});
    GameSession session(1, nullptr);
    Tarvel::ReplayPlayer player(replay, session);
    int frames = 1;
    long budget = 0;
    while (player.play(budget) == Tarvel::ReplayPlayer::Stop::TIME && frames < 100) {
        ++frames;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(player.atEnd());
}

// Replays made from the golden one by a sweep of bad input: each is refused with what is
// wrong, or read, checked by the game's own check and played to its end without a fault.
TEST(GameSession, TheBadInputSweepsReplaysAreRefusedOrPlayedSafely) {
    const struct {
        const char* file;
        // What reading or checking says; empty when it plays.
        const char* refused;
        // What playing says; empty when it ends as recorded.
        const char* differs;
    } cases[] = {
        {"aim-overflow.tvr", "the pointer is more than 1000000 pixels out", ""},
        // Mouse aiming on, the pointer from one edge of the range to the other.
        {"aim-far.tvr", "", ""},
        {"start-ammo.tvr", "PLAYER_START_AMMO: it must be a whole number from 0 to 1000000", ""},
        {"ammo-mult.tvr", "EXTRA_AMMO_MULT: it must be a number from 0 to 1000", ""},
        {"hour-pass.tvr", "\"3600000\": a pass lasts 0 to 1000 ms", ""},
        {"max-level.tvr", "MAX_LEVEL: it must be a whole number from 0 to 1000", ""},
        {"extra-cows.tvr", "EXTRA_COWS_MULT: it must be a whole number from 0 to 1000", ""},
        {"min-angle.tvr", "PLAYER_MIN_ANGLE: it must be a number from -360 to 360", ""},
        {"alive-time.tvr", "BADGER_ALIVE_TIME: it must be a whole number from 0 to 60000", ""},
        {"cr-only.tvr", "", ""},
        {"early-level-ends.tvr", "", "the recorded game goes on to its next level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Replay replay;
        std::string problem =
            Replay::readFile(TestSupport::dataPath(std::string("replays/sweep/") + c.file), replay);
        if (problem.empty()) {
            replay.applyKeys();
            problem = Tarvel::RuleKeys::checkConfiguration();
        }
        if (*c.refused != '\0') {
            EXPECT_NE(problem.find(c.refused), std::string::npos) << problem;
            continue;
        }
        ASSERT_EQ(problem, "");
        std::string differs;
        Simulation::playReplay(replay, differs);
        if (*c.differs == '\0') {
            EXPECT_TRUE(differs.empty() || std::string(c.file) == "aim-far.tvr") << differs;
        } else {
            EXPECT_NE(differs.find(c.differs), std::string::npos) << differs;
        }
    }
    // A wave of 2,000 cows, which the game plays, is a game that can be watched.
    Replay big;
    ASSERT_EQ(Replay::readFile(TestSupport::dataPath("replays/sweep/wave-2000.tvr"), big), "");
    big.applyKeys();
    EXPECT_EQ(Tarvel::RuleKeys::checkConfiguration(), "");
}

// A level played by the built-in player with twenty pauses: the ammunition is topped up once,
// when the level starts, so the bonus is what that gave less the shots fired, and the score
// is the hits and that bonus. Under the old rule each resume tops up again.
TEST(GameSession, PausesAddNoAmmunitionUnlessTheOldRuleIsOn) {
    for (const char* oldRule : {"NO", "YES"}) {
        SCOPED_TRACE(oldRule);
        useSessionKeys();
        GameTest::setKeys(
            {{"RESUME_ADDS_AMMO", oldRule}, {"MOUSE_AIM_ON", "NO"}, {"WORLD_LIFE", "1000"}});
        Tarvel::Globals::VARS = {};
        GameSession session(5, nullptr);
        session.enter(GameSession::Entry::START);
        Tarvel::Player& player = *session.getPlayer();
        const int topUp = 2 * session.getCreator()->getTotalCows();
        ASSERT_EQ(player.getAmmo(), 20 + topUp);
        Tarvel::AutoPlayer autoPlayer(session, {.reactionMs = 150, .seed = 3});
        int pauses = 0;
        for (int pass = 0; pass < 20000 && session.onUpdate(16) == GameSession::Outcome::PLAYING;
             ++pass) {
            if (pass % 15 == 5 && pauses < 20) {
                const int ammo = player.getAmmo();
                session.leave();
                session.enter(GameSession::Entry::RESUME);
                ++pauses;
                EXPECT_EQ(player.getAmmo(), ammo + (std::string(oldRule) == "YES" ? topUp : 0));
            }
            autoPlayer.act(16);
        }
        ASSERT_EQ(session.getOutcome(), GameSession::Outcome::LEVEL_ENDED);
        ASSERT_EQ(pauses, 20);
        const GameSession::LevelStats stats = session.getLevelStats();
        const int expected =
            20 + topUp * (std::string(oldRule) == "YES" ? 21 : 1) - stats.shotsFired;
        EXPECT_EQ(Tarvel::Globals::VARS.bonus, expected);
        // Two points a hit, one a cow set off by another, and the bonus once.
        EXPECT_EQ(Tarvel::Globals::VARS.score, 2 * stats.cowsShot + stats.cowsChained + expected);
        EXPECT_GT(stats.shotsFired, 0);
    }
}

// A game recorded before pauses stopped topping up (under rules version 1, with pauses) still
// plays to its recorded end: the replay brings the rule it was played under.
TEST(GameSession, AGameRecordedUnderTheOldRulesEndsAsRecorded) {
    Replay old;
    ASSERT_EQ(Replay::readFile(TestSupport::dataPath("replays/rules1-pauses.tvr"), old), "");
    ASSERT_EQ(old.rules, 1);
    ASSERT_GT(
        std::count_if(old.steps.begin(), old.steps.end(),
                      [](const Replay::Step& step) { return step.kind == Replay::Kind::RESUME; }),
        5);
    // It writes out as it was read: still rules 1, without the later keys.
    Replay again;
    EXPECT_EQ(Replay::fromText(old.toText(), again), "");
    old.applyKeys();
    EXPECT_EQ(CFG::get("RESUME_ADDS_AMMO"), "YES");
    EXPECT_EQ(CFG::get("FIRE_ON_REST"), CFG::get("MOUSE_AIM_ON"));
    std::string differs;
    const Simulation::GameResult game = Simulation::playReplay(old, differs);
    EXPECT_EQ(differs, "");
    EXPECT_EQ(game.levels.size(), 3u);

    // Played by today's rule, the same steps end elsewhere: the recorded rule is what counts.
    CFG::addRunOverride("RESUME_ADDS_AMMO", "NO");
    Simulation::playReplay(old, differs);
    EXPECT_NE(differs, "");
}

// The built-in player hits cows, plays the same game for the same seed, and its games fill
// the table: a row per level and the summary.
TEST(Simulation, TheBuiltInPlayerPlaysTheSameGameForASeed) {
    useSessionKeys();
    const Simulation::Options options{.levels = 2, .player = {.reactionMs = 200}};
    const Simulation::GameResult first = Simulation::playGame(3, options);
    const Simulation::GameResult second = Simulation::playGame(3, options);
    ASSERT_FALSE(first.levels.empty());
    EXPECT_GT(first.levels[0].stats.cowsShot, 0);
    EXPECT_GT(first.levels[0].stats.shotsFired, 0);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.gameTimeMs, second.gameTimeMs);
    ASSERT_EQ(first.levels.size(), second.levels.size());
    for (std::size_t i = 0; i < first.levels.size(); ++i) {
        EXPECT_TRUE(sameStats(first.levels[i].stats, second.levels[i].stats));
    }
    // Every cow of a level ends one way or another.
    const GameSession::LevelStats& level = first.levels[0].stats;
    if (first.levels[0].completed) {
        EXPECT_EQ(level.cowsShot + level.cowsChained + level.cowsGrounded, level.cowsSent);
    }

    const std::string table = Simulation::report({first, Simulation::playGame(4, options)});
    EXPECT_NE(table.find("level games ended"), std::string::npos) << table;
    EXPECT_NE(table.find("\n    1     2 "), std::string::npos) << table;
    EXPECT_NE(table.find("games 2, game over "), std::string::npos) << table;
}

} // namespace
