/*
 * Tests how a recorded game turns into text and back, how bad text or files are refused, and how a
 * folder of saved games is kept. `recordedGame` loads a fixed set of rule keys into the global
 * configuration store and then captures them into a `Replay`, so every test built on it depends on
 * that order. `fromText` and `readFile` return an empty string on success and a message otherwise;
 * the tests check the message's prefix, naming a line or a path, and its words. One test plays
 * sessions under each shipped style, life option and aiming mode, watching every configuration key
 * the rules read, and checks that each of them is among the keys a replay records. `ReplayFolder`
 * is tested for keeping a fixed number of the newest games plus a separate copy of the best one.
 */
#include "replay/Replay.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "replay/ReplayFolder.h"
#include "rules/Event_AimAt.h"
#include "rules/GameSession.h"
#include "rules/MyEventType.h"

#include "support/TempDir.h"
#include "support/game/GameTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using Tarvel::Replay;
using Tarvel::ReplayFolder;
using ::testing::HasSubstr;

// The rule keys a recorded game carries besides the simulation tests' own.
const GameTest::Keys& otherRuleKeys() {
    // Built once on first call and returned by reference; `useGameKeys` lays these keys over the
    // simulation tests' own keys.
    static const GameTest::Keys l_keys = {
        {"GAME_STYLE", "Classic"},     {"LIFE_OPTION", "Normal"},
        {"GROUND_POS", "0,-1.8,0"},    {"GROUND_TARGET", "0,-1.8,-8"},
        {"EXTRA_AMMO_MULT", "2"},      {"MOUSE_AIM_ON", "NO"},
        {"AIM_DELAY", "40"},           {"FIRE_DWELL_DELAY", "700"},
        {"FIRE_DWELL_RADIUS", "10"},   {"MOUSE_AIM_TURN_DIFF", "0.04"},
        {"MOUSE_AIM_TURN_SPEED", "3"},
    };
    return l_keys;
}

// A short game recorded under the test keys.
Replay recordedGame() {
    // The keys must be in the store before `ruleKeysNow` runs, since the replay records whatever
    // the store holds at that moment.
    GameTest::useGameKeys(otherRuleKeys());
    Replay replay;
    replay.program = "0.91";
    replay.seed = 1234;
    replay.keys = Replay::ruleKeysNow();
    // Enter, a 16 ms pass and leave; the `tail` text in the bad-text test spells these same steps
    // as "enter", "16" and "leave".
    replay.steps = {{.kind = Replay::Kind::ENTER},
                    {.kind = Replay::Kind::PASS, .value = 16},
                    {.kind = Replay::Kind::LEAVE}};
    // A game that did not end is written as "quit", so this end reads back as "end quit score 3
    // levels 0 life 10".
    replay.end = {.gameOver = false, .score = 3, .levels = 0, .life = 10};
    return replay;
}

// Replaces only the first match. When `from` is absent, the test records a failure and the text
// comes back unchanged, so the other cases still run. For example, replacing "a" with "c" in "a b
// a" gives "c b a".
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// "line N: " for the line of text that the last `needle` is on.
std::string lineOf(const std::string& text, const std::string& needle) {
    const std::size_t at = std::min(text.rfind(needle), text.size());
    return "line " + std::to_string(1 + std::count(text.begin(), text.begin() + at, '\n')) + ": ";
}

// Floats are compared by bit pattern, so -0.0f must come back as -0.0f and the denormal 1e-45f
// exactly; a plain float comparison would treat -0 and 0 as equal.
std::uint32_t bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST(Replay, EveryStepReadsBackAsWritten) {
    Replay replay = recordedGame();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    using K = Replay::Kind;
    replay.steps.clear();
    // Steps other than PASS carry no value, so zero is the default.
    auto add = [&replay](K kind, std::uint32_t value = 0) {
        replay.steps.push_back({.kind = kind, .value = value});
    };
    // Each kind that is a plain action; PASS gets 16 ms as its duration.
    for (K kind : {K::ENTER, K::PASS, K::FIRE, K::TURN_CW, K::TURN_CCW, K::START_TURN_CW,
                   K::STOP_TURN_CW, K::START_TURN_CCW, K::STOP_TURN_CCW}) {
        add(kind, kind == K::PASS ? 16 : 0);
    }
    // `addAim` keeps the pointer and slopes apart from the step, and `aimOf` finds them again.
    // These three aims cover a negative zero, a denormal, NaN, both infinities, the largest float
    // and values with no exact decimal form.
    replay.addAim({.x = 320, .y = -12, .slopes = {0.1f, -0.0f, 1e-45f}});
    replay.addAim({.x = -1, .y = 1000000, .slopes = {nan, -inf, inf}});
    replay.addAim({.x = -1000000,
                   .y = 0,
                   .slopes = {std::numeric_limits<float>::max(), -1.0f / 3.0f, 123456.789f}});
    // A zero-length pass is the bottom of the allowed 0 to 1000 ms; the 1000 ms pass below is the
    // top.
    add(K::PASS, 0);
    add(K::LEAVE);
    add(K::RESUME);
    add(K::PASS, 1000);
    add(K::LEAVE);
    add(K::NEXT_LEVEL);
    add(K::LEAVE);
    // A finished game with a negative life, so the end line's "game-over" form and a signed life
    // are both tested.
    replay.end = {.gameOver = true, .score = 40, .levels = 2, .life = -3};

    const std::string text = replay.toText();
    Replay back;
    ASSERT_EQ(Replay::fromText(text, back), "") << text;
    // Writing what was read must give the same text byte for byte, which is the strongest check of
    // the round trip.
    EXPECT_EQ(back.toText(), text);
    EXPECT_EQ(back.program, "0.91");
    EXPECT_EQ(back.seed, 1234u);
    EXPECT_EQ(back.keys, replay.keys);
    EXPECT_EQ(back.end, replay.end);
    ASSERT_EQ(back.steps.size(), replay.steps.size());
    for (std::size_t i = 0; i < replay.steps.size(); ++i) {
        const Replay::Step& want = replay.steps[i];
        const Replay::Step& got = back.steps[i];
        EXPECT_EQ(got.kind, want.kind) << i;
        EXPECT_EQ(got.value, want.value) << i;
        // Only aim steps have data beyond the kind and value.
        if (want.kind != Replay::Kind::AIM) {
            continue;
        }
        const Replay::Aim& wantAim = replay.aimOf(want);
        const Replay::Aim& gotAim = back.aimOf(got);
        EXPECT_EQ(gotAim.x, wantAim.x) << i;
        EXPECT_EQ(gotAim.y, wantAim.y) << i;
        for (int s = 0; s < 3; ++s) {
            // NaN never equals itself, and its payload may differ, so only that it is NaN is
            // checked.
            if (std::isnan(wantAim.slopes[s])) {
                EXPECT_TRUE(std::isnan(gotAim.slopes[s])) << i;
            } else {
                EXPECT_EQ(bits(gotAim.slopes[s]), bits(wantAim.slopes[s])) << i << " " << s;
            }
        }
    }

    // Carriage returns before a line break go with it, however many.
    Replay stray;
    // Two carriage returns before one line break must be dropped together with it.
    ASSERT_EQ(Replay::fromText(replaced(text, "WORLD_LIFE 10\n", "WORLD_LIFE 10\r\r\n"), stray),
              "");
    EXPECT_EQ(stray.toText(), text);

    // Written on a system whose lines end in CR LF, it reads the same.
    std::string crlf;
    // Each LF becomes CR LF; the rest of the text is copied as is.
    for (char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    Replay fromCrlf;
    ASSERT_EQ(Replay::fromText(crlf, fromCrlf), "");
    EXPECT_EQ(fromCrlf.toText(), text);

    // And on one whose lines end in CR alone.
    std::string cr = text;
    // Every LF becomes a lone CR, so the reader must accept CR as a line end on its own.
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    Replay fromCr;
    ASSERT_EQ(Replay::fromText(cr, fromCr), "");
    EXPECT_EQ(fromCr.toText(), text);
}

TEST(Replay, BadTextIsRefusedWithWhatIsWrong) {
    const std::string good = recordedGame().toText();
    {
        Replay replay;
        ASSERT_EQ(Replay::fromText(good, replay), "") << good;
    }
    // The text from "play" on, matching `recordedGame`; `head` is everything before it. Cases that
    // plant a fault in the steps rebuild the text as `head` plus an edited `tail`.
    const std::string tail = "play\nenter\n16\nleave\nend quit score 3 levels 0 life 10\n";
    const std::string head = good.substr(0, good.find("play\n"));
    // at: what the line named in the problem holds (its last place in the text), if any.
    struct Case {
        const char* what;
        std::string text;
        std::string at;
        std::vector<std::string> words;
    };
    const std::string& g = good;
    // An empty `at` means only the words are checked. `at` is found by its last place in the text:
    // "9999" lands on the long pass line, and "aim" on the planted aim step. "HERD_WAVES_01" fails
    // because a leading zero makes it a key other than level 1's.
    const std::vector<Case> cases = {
        {"empty", "", "", {"not a Tarvel replay"}},
        {"foreign", "P3\n1 1\n255\n0 0 0\n", "", {"not a Tarvel replay"}},
        {"format",
         replaced(g, "TARVEL REPLAY 1", "TARVEL REPLAY 2"),
         "",
         {"format version 2", "reads version 1"}},
        {"rules",
         replaced(g, "rules 2", "rules 7"),
         "",
         {"rules version 7", "by tarvel 0.91", "rules versions 1 to 2", "would not play the same"}},
        // A key that came with a later rules version has no place in an older game.
        {"later key",
         replaced(g, "rules 2", "rules 1"),
         "set RESUME_ADDS_AMMO",
         {"RESUME_ADDS_AMMO", "is not a rule key"}},
        {"before play", head, "", {"ends before \"play\""}},
        {"before end", g.substr(0, g.find("end quit")), "", {"cut short"}},
        {"missing key", replaced(g, "set COW_RADIUS 3\n", ""), "", {"COW_RADIUS is missing"}},
        {"missing herd",
         replaced(g, "set HERD_WAVES_2 1:1,1:1\n", ""),
         "",
         {"HERD_WAVES_2 is missing"}},
        {"unknown key",
         replaced(g, "play\n", "set COW_COLOUR red\nplay\n"),
         "COW_COLOUR",
         {"\"COW_COLOUR\" is not a rule key"}},
        {"herd level not as read",
         replaced(g, "play\n", "set HERD_WAVES_01 4:2\nplay\n"),
         "HERD_WAVES_01",
         {"\"HERD_WAVES_01\" is not a rule key"}},
        {"set twice",
         replaced(g, "play\n", "set WORLD_LIFE 10\nplay\n"),
         "WORLD_LIFE",
         {"WORLD_LIFE is set twice"}},
        {"bad number",
         replaced(g, "COW_RADIUS 3", "COW_RADIUS big"),
         "COW_RADIUS",
         {"COW_RADIUS: it must be a number"}},
        {"reference to another key",
         replaced(g, "COW_RADIUS 3", "COW_RADIUS 3::WORLD_LIFE::"),
         "COW_RADIUS",
         {"COW_RADIUS: a value may not refer to other keys"}},
        {"bad frame",
         replaced(g, "0,0,0 0,0,-1 0,1,0", "0,0,0 0,0,-1"),
         "PLAYER_XYZ",
         {"PLAYER_XYZ_FACE_UP: three points of three numbers are needed"}},
        {"bad text value",
         replaced(g, "GAME_STYLE Classic", "GAME_STYLE Clas/sic"),
         "GAME_STYLE",
         {"GAME_STYLE: letters, digits"}},
        {"level out of range",
         replaced(g, "MAX_LEVEL 2", "MAX_LEVEL 1001"),
         "MAX_LEVEL",
         {"MAX_LEVEL: it must be a whole number from 0 to 1000"}},
        // What the game refuses to start with, the reader refuses too.
        {"not wholly a number",
         replaced(g, "EXTRA_COWS_MULT 1", "EXTRA_COWS_MULT 3abc"),
         "EXTRA_COWS_MULT",
         {"EXTRA_COWS_MULT: it must be a whole number from 0 to 1000"}},
        {"ammunition beyond int",
         replaced(g, "PLAYER_START_AMMO 5", "PLAYER_START_AMMO 2147483647"),
         "PLAYER_START_AMMO",
         {"PLAYER_START_AMMO: it must be a whole number from 0 to 1000000"}},
        {"ammunition multiplier",
         replaced(g, "EXTRA_AMMO_MULT 2", "EXTRA_AMMO_MULT 3e38"),
         "EXTRA_AMMO_MULT",
         {"EXTRA_AMMO_MULT: it must be a number from 0 to 1000"}},
        {"cannon limit",
         replaced(g, "PLAYER_MIN_ANGLE -60", "PLAYER_MIN_ANGLE -1e30"),
         "PLAYER_MIN_ANGLE",
         {"it must be a number from -360 to 360"}},
        {"badger flight",
         replaced(g, "BADGER_ALIVE_TIME 2000", "BADGER_ALIVE_TIME 99999999999"),
         "BADGER_ALIVE_TIME",
         {"it must be a whole number from 0 to 60000"}},
        {"hexadecimal",
         replaced(g, "COW_RADIUS 3", "COW_RADIUS 0x10"),
         "COW_RADIUS",
         {"it must be a number"}},
        {"wave beyond the game's bound",
         replaced(g, "HERD_WAVES_1 4:2", "HERD_WAVES_1 10001:2"),
         "10001:2",
         {"the number of cows must be a whole number from 0 to 10000"}},
        {"bad herd table",
         replaced(g, "HERD_WAVES_1 4:2", "HERD_WAVES_1 4:2:1"),
         "4:2:1",
         {"HERD_WAVES_1: \"4:2:1\" is not <cows>:<seconds>"}},
        {"negative herd",
         replaced(g, "HERD_WAVES_1 4:2", "HERD_WAVES_1 -4:2"),
         "-4:2",
         {"\"-4:2\": the number of cows must be"}},
        {"bad seed", replaced(g, "seed 1234", "seed -1"), "seed", {"expected \"seed <number>\""}},
        {"negative pass",
         head + replaced(tail, "16", "-16"),
         "-16",
         {"\"-16\": a pass lasts 0 to 1000 ms"}},
        {"pass over a second",
         head + replaced(tail, "16", "1001"),
         "1001",
         {"\"1001\": a pass lasts 0 to 1000 ms"}},
        {"pass beyond a long",
         head + replaced(tail, "16", "99999999999999999999"),
         "9999",
         {"is not a step"}},
        {"aim short of a slope",
         head + replaced(tail, "16", "aim 1 2 0x0p+0 0x0p+0"),
         "aim",
         {"\"aim 1 2 0x0p+0 0x0p+0\" is not \"aim X Y SX SY SZ\""}},
        {"aim with a bad slope",
         head + replaced(tail, "16", "aim 1 2 0x0p+0 0x0p+0 up"),
         "aim",
         {"is not \"aim X Y SX SY SZ\""}},
        {"pointer far out",
         head + replaced(tail, "16", "aim 1000001 2 0x0p+0 0x0p+0 0x0p+0"),
         "aim",
         {"the pointer is more than 1000000 pixels out"}},
        {"action with a field",
         head + replaced(tail, "16", "fire 1"),
         "fire",
         {"\"fire 1\" is not a step"}},
        {"unknown step", head + replaced(tail, "16", "jump"), "jump", {"\"jump\" is not a step"}},
        {"bad end",
         replaced(g, "life 10", "life ten"),
         "life ten",
         {"expected \"end game-over|quit score S levels L life F\""}},
        {"after the end", g + "16\n", "16", {"nothing may follow the \"end\" line"}},
        {"no enter", head + replaced(tail, "enter\n", ""), "", {"must begin with \"enter\""}},
        {"no steps",
         head + "play\nend quit score 0 levels 0 life 0\n",
         "",
         {"must begin with \"enter\""}},
    };
    // A fresh replay for each case, so no case sees what an earlier one read.
    for (const Case& c : cases) {
        Replay replay;
        const std::string problem = Replay::fromText(c.text, replay);
        if (!c.at.empty()) {
            // The problem must begin with "line N: " for the line holding `at`; position 0 rules
            // out the prefix appearing later in the message.
            EXPECT_EQ(problem.find(lineOf(c.text, c.at)), 0u) << c.what << ": " << problem;
        }
        for (const std::string& word : c.words) {
            EXPECT_THAT(problem, HasSubstr(word)) << c.what;
        }
    }
}

TEST(Replay, ReadFileNamesTheFileAndWhyItWasNotRead) {
    const TestSupport::TempDir dir;
    const std::string good = dir.write("good.tvr", recordedGame().toText());
    const std::string foreign = dir.write("foreign.tvr", "P3\n1 1\n255\n");
    const std::string huge = dir.write("huge.tvr", "");
    // One byte over the limit, so the file is refused on its size alone; the added bytes are
    // zeros.
    std::filesystem::resize_file(huge, Replay::MAX_FILE_BYTES + 1);
    struct Case {
        std::string path;
        std::string why;
    };
    const std::vector<Case> cases = {
        {dir.file("missing.tvr"), "no such file"},
        {dir.path(), "it is a directory"},
        {huge, "more than the " + std::to_string(Replay::MAX_FILE_BYTES) + " bytes allowed"},
        {foreign, "not a Tarvel replay"},
    };
    for (const Case& c : cases) {
        Replay replay;
        // Every failure message begins with "replay <path>: ", whatever the cause.
        EXPECT_EQ(Replay::readFile(c.path, replay).find("replay " + c.path + ": "), 0u) << c.path;
        EXPECT_THAT(Replay::readFile(c.path, replay), HasSubstr(c.why)) << c.path;
    }
    Replay replay;
    // The same replay that failed reads is reused, so a good read must fill it fully; the seed
    // shows it was.
    EXPECT_EQ(Replay::readFile(good, replay), "");
    EXPECT_EQ(replay.seed, 1234u);
}

TEST(Replay, RuleKeysFollowTheLevelsAndApplyForTheRun) {
    GameTest::useGameKeys(otherRuleKeys());
    // With MAX_LEVEL 3, herd tables are recorded for levels 0 to 3. HERD_WAVES_4 lies past the
    // last level and must be left out, while levels 0 to 2 come from the simulation keys.
    GameTest::setKeys({{"MAX_LEVEL", "3"}, {"HERD_WAVES_3", "7:1"}, {"HERD_WAVES_4", "9:9"}});
    const auto keys = Replay::ruleKeysNow();
    std::vector<std::string> herds;
    for (const auto& [key, value] : keys) {
        if (key.starts_with("HERD_WAVES_")) {
            herds.push_back(key + "=" + value);
        }
    }
    // The herd keys come out in level order, and HERD_WAVES_4 is absent.
    EXPECT_THAT(herds, ::testing::ElementsAre("HERD_WAVES_0=3:2, 0:1, 2:1", "HERD_WAVES_1=4:2",
                                              "HERD_WAVES_2=1:1,1:1", "HERD_WAVES_3=7:1"));
    EXPECT_THAT(keys,
                ::testing::Contains(std::pair<std::string, std::string>("GAME_STYLE", "Classic")));

    // What a game was played with is what the next run reads.
    Replay replay;
    // `applyKeys` sets only the keys listed; WORLD_LIFE keeps the 10 the game keys gave it.
    replay.keys = {{"COW_RADIUS", "9"}, {"HERD_WAVES_1", "1:5"}};
    replay.applyKeys();
    EXPECT_EQ(CFG::get("COW_RADIUS"), "9");
    EXPECT_EQ(CFG::get("HERD_WAVES_1"), "1:5");
    EXPECT_EQ(CFG::get("WORLD_LIFE"), "10");
}

// Every key the rules read while games are played on the shipped configuration, under each
// game style, life option and way of aiming, is among the keys a replay records: a rule that
// read a key of its own would play a recorded game differently once that key changed.
TEST(Replay, RecordsEveryKeyTheRulesRead) {
    using Tarvel::GameSession;
    // Overrides left by earlier tests are cleared, so only the shipped configuration and the keys
    // set below decide what is read.
    CFG::getDefaultOverrides()->reset();
    ASSERT_TRUE(CFG::setConfig(TestSupport::dataPath("../../data/tarvel.cfg")));
    std::vector<std::string> styles;
    std::vector<std::string> lives;
    CFG::parser().getStrings("GAME_STYLES_LIST", styles);
    CFG::parser().getStrings("LIFE_OPTIONS_LIST", lives);
    ASSERT_FALSE(styles.empty());
    ASSERT_FALSE(lives.empty());
    EVT::EventBus& bus = EVT::EventBus::instance();
    for (const std::string& style : styles) {
        for (const std::string& life : lives) {
            // The same YES or NO also drives FIRE_ON_REST and RESUME_ADDS_AMMO, so the two passes
            // cover both settings of all three flags.
            for (const char* mouseAim : {"NO", "YES"}) {
                GameTest::setKeys({{"GAME_STYLE", style},
                                   {"LIFE_OPTION", life},
                                   {"MOUSE_AIM_ON", mouseAim},
                                   {"FIRE_ON_REST", mouseAim},
                                   {"RESUME_ADDS_AMMO", mouseAim}});
                // The recorded keys are taken under exactly the keys the session will play with.
                std::set<std::string> recorded;
                for (const auto& [key, value] : Replay::ruleKeysNow()) {
                    recorded.insert(key);
                }
                std::set<std::string> read;
                // Every key read through the configuration store while the session lives is
                // collected.
                CFG::setReadWatcher([&read](const std::string& key) { read.insert(key); });
                {
                    // The session lives in its own block, so its destruction, and any reads during
                    // it, happen before the watcher is removed.
                    GameSession session(7, nullptr);
                    session.enter(GameSession::Entry::START);
                    // Up to 6000 passes of 17 ms each, about 102 seconds of play, unless the game
                    // ends first.
                    for (int pass = 0; pass < 6000; ++pass) {
                        const GameSession::Outcome outcome = session.onUpdate(17);
                        if (outcome == GameSession::Outcome::GAME_OVER) {
                            break;
                        }
                        // A finished level is left and the next one entered, as the game does, so
                        // later levels' keys are read too.
                        if (outcome == GameSession::Outcome::LEVEL_ENDED) {
                            session.leave();
                            session.enter(GameSession::Entry::NEXT_LEVEL);
                        } else if (pass % 401 == 200) {
                            session.leave();
                            session.enter(GameSession::Entry::RESUME);
                        }
                        // Every 97 passes a turn starts, counter-clockwise on even passes (0, 194)
                        // and clockwise on odd ones (97); 40 passes later both turns stop.
                        if (pass % 97 == 0) {
                            bus.raiseEvent(pass % 2 ? Tarvel::ET_START_TURN_CW
                                                    : Tarvel::ET_START_TURN_CCW,
                                           false);
                        } else if (pass % 97 == 40) {
                            bus.raiseEvent(Tarvel::ET_STOP_TURN_CW, false);
                            bus.raiseEvent(Tarvel::ET_STOP_TURN_CCW, false);
                        }
                        // Fire every 23 passes.
                        if (pass % 23 == 0) {
                            bus.raiseEvent(Tarvel::ET_FIRE, false);
                        }
                        if (pass % 53 == 0) {
                            // Every 53 passes an aim is raised. For example, at pass 53 the
                            // pointer is at (53, 53) and x is 53 % 7 - 3 = 1.
                            const float x = static_cast<float>(pass % 7) - 3.0f;
                            Tarvel::Event_AimAt aim(pass % 800, pass % 600, {x, 1.0f, -8.0f});
                            bus.raiseEvent(&aim, false);
                        }
                    }
                }
                // The watcher is removed so that later reads do not write into a set that is about
                // to go out of scope.
                CFG::setReadWatcher({});
                // An empty set would make the check below pass trivially.
                ASSERT_FALSE(read.empty());
                for (const std::string& key : read) {
                    EXPECT_TRUE(recorded.contains(key))
                        << "the rules read " << key << " (" << style << ", " << life
                        << ", mouse aim " << mouseAim << "), which a replay does not record";
                }
            }
        }
    }
}

TEST(ReplayFolder, KeepsTheNewestGamesAndTheBest) {
    namespace fs = std::filesystem;
    const TestSupport::TempDir dir;
    const std::string folder = dir.file("replays");
    // A folder that keeps the two newest games besides best.tvr.
    const ReplayFolder replays(folder, 2);
    Replay game = recordedGame();
    // Reads best.tvr, expecting it to read cleanly, and gives its score.
    const auto bestScore = [&] {
        Replay best;
        EXPECT_EQ(Replay::readFile(folder + "/" + ReplayFolder::BEST_FILE, best), "");
        return best.end.score;
    };
    const auto games = [&] {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };

    // Scores 50, 80 and 30: the 50 game is the oldest of three and is removed, and the 80 game is
    // both kept and copied as the best.
    for (const auto& [when, score] : std::vector<std::pair<std::string, int>>{
             {"20240101-100000", 50}, {"20240101-100001", 80}, {"20240101-100002", 30}}) {
        game.end.score = score;
        EXPECT_EQ(replays.save(game, when), "");
    }
    EXPECT_THAT(games(), ::testing::ElementsAre("best.tvr", "game-20240101-100001.tvr",
                                                "game-20240101-100002.tvr"));
    EXPECT_EQ(bestScore(), 80);

    // Games that end in the same second are kept newest first too.
    game.end.score = 10;
    // A folder keeping one game. The name already taken gets a "-2" suffix, and both older games
    // are removed; best.tvr stays at 80, since 10 is lower.
    EXPECT_EQ(ReplayFolder(folder, 1).save(game, "20240101-100002"), "");
    EXPECT_THAT(games(), ::testing::ElementsAre("best.tvr", "game-20240101-100002-2.tvr"));

    // A best game that cannot be read is replaced, whatever the score.
    dir.write("replays/best.tvr", "TARVEL REPLAY 1\nprogram 0.91\n");
    game.end.score = 1;
    EXPECT_EQ(replays.save(game, "20240101-100003"), "");
    EXPECT_EQ(bestScore(), 1);

    // Nowhere to write: the report names the file.
    const std::string plain = dir.write("plain", "a file, not a folder");
    // The parent path is a regular file, so no folder can be made there, and the message must
    // begin with the path of the game file it tried to write.
    const std::string failed = ReplayFolder(plain + "/replays", 2).save(game, "20240101-100004");
    EXPECT_THAT(failed, ::testing::StartsWith(plain + "/replays/"));
    EXPECT_THAT(failed, HasSubstr(".tvr: "));
}

} // namespace
