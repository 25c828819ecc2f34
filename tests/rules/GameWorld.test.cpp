#include "rules/GameWorld.h"
#include "RNG/RandUniversal.h"
#include "rules/Badger.h"
#include "rules/BadgerList.h"
#include "rules/Cow.h"
#include "rules/CowCreator.h"
#include "rules/CowList.h"
#include "rules/GameSound.h"
#include "rules/Globals.h"
#include "rules/MyEventType.h"
#include "rules/Player.h"
#include "support/game/GameTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using GameTest::EventLog;
using GameTest::FixedPos;
using GameTest::ListGrab;
using Tarvel::ESA;
using V = MathStuff::Vector3<float>;

// A world with an empty wave list, whose cows and badgers the test places where it likes;
// they stay where they are put.
class GameWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTest::useGameKeys({{"HERD_WAVES_0", ""}, {"WORLD_LIFE", "4"}});
        Tarvel::Globals::VARS = {};
        world = std::make_unique<Tarvel::GameWorld>(0, nullptr, V(0, 0, 0));
        grab = std::make_unique<ListGrab>(&pos, &random);
        world->setCreator(grab.get());
        ASSERT_NE(grab->list, nullptr);
    }

    Tarvel::Cow* cow(float x, float y, float z, float radius = 3) {
        Tarvel::ESAInfo info;
        info.scale = 1;
        info.radius = radius;
        info.explodeIncRate = 2;
        info.explodeDecRate = 2;
        info.explodeMax = 8;
        info.explodeMin = 1;
        info.startCrashY = -1000; // never dives
        auto* c = new Tarvel::Cow(info);
        c->getOrientation().position = V(x, y, z);
        grab->list->add(c);
        return c;
    }

    Tarvel::Badger* badger(float x, float y, float z) {
        Tarvel::ESAInfo info;
        info.scale = 1;
        info.radius = 1;
        info.explodeIncRate = 2;
        info.explodeDecRate = 2;
        info.explodeMax = 6;
        info.explodeMin = 0.5f;
        auto* b = new Tarvel::Badger(info, 100000);
        b->getOrientation().position = V(x, y, z);
        world->addBadger(b);
        return b;
    }

    FixedPos pos;
    GameTest::ScriptedRandom random;
    std::unique_ptr<Tarvel::GameWorld> world;
    std::unique_ptr<ListGrab> grab;
};

TEST_F(GameWorldTest, BadgersShootTheCowsTheyTouch) {
    EventLog log;
    Tarvel::Cow* a = cow(0, 100, 0);
    Tarvel::Cow* b = cow(50, 100, 0);
    Tarvel::Cow* far = cow(200, 100, 0);
    Tarvel::Badger* first = badger(3.5f, 100, 0); // 3 + 1 > 3.5
    Tarvel::Badger* onB = badger(51, 100, 0);
    Tarvel::Badger* second = badger(1, 100, 0);     // touches a too, but comes later
    Tarvel::Badger* missing = badger(0, 104.5f, 0); // 3 + 1 < 4.5

    world->onUpdate(0);
    EXPECT_EQ(a->getState(), ESA::EXPLODE_SHOT);
    EXPECT_EQ(b->getState(), ESA::EXPLODE_SHOT);
    EXPECT_FALSE(far->isExploding());
    EXPECT_EQ(first->getState(), ESA::EXPLODE_CHAIN);
    EXPECT_EQ(onB->getState(), ESA::EXPLODE_CHAIN);
    EXPECT_FALSE(second->isExploding());
    EXPECT_FALSE(missing->isExploding());
    EXPECT_EQ(Tarvel::Globals::VARS.score, 4); // two cows in one pass
    EXPECT_EQ(log.sounds, (std::vector<std::string>{"COW_HIT_BADGER"}));

    // A badger that is already exploding still detonates a cow it touches.
    Tarvel::Cow* late = cow(3.5f, 100, 1, 0.5f);
    world->onUpdate(0);
    EXPECT_EQ(late->getState(), ESA::EXPLODE_SHOT);
    EXPECT_EQ(Tarvel::Globals::VARS.score, 6);
    EXPECT_EQ(log.count("COW_HIT_BADGER"), 2);
}

TEST_F(GameWorldTest, ExplosionsSetOffTheCowsTheyTouchInListOrder) {
    EventLog log;
    // v touches only y; y touches x; the badger touches only x.
    Tarvel::Cow* v = cow(10, 100, 0);
    Tarvel::Cow* x = cow(0, 100, 0);
    Tarvel::Cow* y = cow(5, 100, 0);
    badger(0, 100, 2);

    world->onUpdate(0);
    EXPECT_EQ(x->getState(), ESA::EXPLODE_SHOT);
    EXPECT_EQ(y->getState(), ESA::EXPLODE_CHAIN); // after x in the list: the same pass
    EXPECT_FALSE(v->isExploding());               // before y: the next pass
    EXPECT_EQ(Tarvel::Globals::VARS.score, 3);
    world->onUpdate(0);
    EXPECT_EQ(v->getState(), ESA::EXPLODE_CHAIN);
    EXPECT_EQ(Tarvel::Globals::VARS.score, 4);
    EXPECT_EQ(log.sounds,
              (std::vector<std::string>{"COW_HIT_BADGER", "COW_HIT_COW", "COW_HIT_COW"}));

    // Every hit leaves its points where the cow was, for a second of game time.
    const auto& cues = world->getScoreCues();
    ASSERT_EQ(cues.size(), 3u);
    EXPECT_EQ(cues[0].points, 2);
    EXPECT_EQ(cues[0].position, V(0, 100, 0));
    EXPECT_EQ(cues[1].points, 1);
    EXPECT_EQ(cues[1].position, V(5, 100, 0));
    EXPECT_EQ(cues[2].points, 1);
    EXPECT_EQ(cues[2].position, V(10, 100, 0));
    world->onUpdate(Tarvel::GameWorld::SCORE_CUE_MS);
    EXPECT_EQ(cues.size(), 3u);
    EXPECT_EQ(cues[0].ageMs, Tarvel::GameWorld::SCORE_CUE_MS);
    world->onUpdate(1);
    EXPECT_TRUE(cues.empty());
}

TEST_F(GameWorldTest, GroundedCowsCostLifeAndEndTheGame) {
    EventLog log({Tarvel::ET_GAMEOVER});
    // Landing at y - radius < ground: three in the first pass.
    Tarvel::Cow* landed = cow(0, 2.9f, 0);
    cow(20, 1, 0);
    cow(40, -5, 0);
    Tarvel::Cow* above = cow(0, 6, 0); // 6 - 3 = 3 > 0, but touches the grounded cow
    world->onUpdate(0);
    EXPECT_EQ(landed->getState(), ESA::EXPLODE_GROUND);
    EXPECT_EQ(world->getLife(), 1);
    EXPECT_FLOAT_EQ(world->getLifePercent(), 25.0f);
    EXPECT_EQ(log.sounds, (std::vector<std::string>{"COW_HIT_GROUND"}));

    world->onUpdate(0);
    EXPECT_FALSE(above->isExploding()); // a ground explosion sets off nobody
    EXPECT_EQ(Tarvel::Globals::VARS.score, 0);

    // The last life, and one more cow landing while the game is over.
    cow(60, 0, 0);
    cow(80, 0, 0);
    log.sounds.clear();
    world->onUpdate(0);
    EXPECT_EQ(world->getLife(), -1);
    EXPECT_EQ(log.counts[Tarvel::ET_GAMEOVER], 2);
    EXPECT_EQ(log.sounds, (std::vector<std::string>{"GAME_OVER", "GAME_OVER"}));

    // A new level empties the world but gives no life back.
    badger(0, 50, 0);
    world->newLevel(1);
    EXPECT_TRUE(world->getCows()->getCollection().empty());
    EXPECT_TRUE(world->getBadgers()->getCollection().empty());
    EXPECT_EQ(world->getLife(), -1);
}

TEST(GameWorld, GroundHeightIsAdjustedForCows) {
    GameTest::useGameKeys({{"HERD_WAVES_0", ""}, {"GROUND_COW_ADJUST_Y", "-5"}});
    FixedPos pos;
    GameTest::ScriptedRandom random;
    Tarvel::GameWorld world(0, nullptr, V(0, 10, 0));
    ListGrab grab(&pos, &random);
    world.setCreator(&grab);
    Tarvel::ESAInfo info;
    info.radius = 3;
    info.startCrashY = -1000;
    auto* low = new Tarvel::Cow(info);
    low->getOrientation().position = V(0, 7.9f, 0); // 4.9 below 10 - 5
    auto* high = new Tarvel::Cow(info);
    high->getOrientation().position = V(50, 8.1f, 0);
    grab.list->add(low);
    grab.list->add(high);
    world.onUpdate(0);
    EXPECT_EQ(low->getState(), ESA::EXPLODE_GROUND);
    EXPECT_FALSE(high->isExploding());
}

// The rules exactly as stated, object by object, to check the world's fast scans against.
struct ReferenceRules {
    const Tarvel::GameWorld* world;
    float groundY;
    int life;

    static bool touches(const ESA* a, const ESA* b) {
        return a->getRadius() + b->getRadius() >
               (b->getOrientation().position - a->getOrientation().position).length();
    }

    void pass() {
        const auto& cows = world->getCows()->getCollection();
        const auto& badgers = world->getBadgers()->getCollection();
        bool first = true;
        for (ESA* cow : cows) {
            if (cow->isExploding()) {
                continue;
            }
            for (ESA* badger : badgers) {
                if (touches(cow, badger)) {
                    cow->explode(ESA::EXPLODE_SHOT);
                    badger->explode(ESA::EXPLODE_CHAIN);
                    Tarvel::Globals::VARS.score += 2;
                    if (first) {
                        first = false;
                        Tarvel::playGameSound("COW_HIT_BADGER");
                    }
                    break;
                }
            }
        }
        first = true;
        for (ESA* cow : cows) {
            if (cow->isExploding()) {
                continue;
            }
            for (ESA* other : cows) {
                if (other->isExploding() && other->getState() != ESA::EXPLODE_GROUND &&
                    touches(cow, other)) {
                    cow->explode(ESA::EXPLODE_CHAIN);
                    Tarvel::Globals::VARS.score += 1;
                    if (first) {
                        first = false;
                        Tarvel::playGameSound("COW_HIT_COW");
                    }
                    break;
                }
            }
        }
        first = true;
        for (ESA* cow : cows) {
            if (!cow->isExploding() &&
                groundY > cow->getOrientation().position.y - cow->getRadius()) {
                cow->explode(ESA::EXPLODE_GROUND);
                if (--life <= 0) {
                    Tarvel::playGameSound("GAME_OVER");
                    EVT::EventBus::instance().raiseEvent(Tarvel::ET_GAMEOVER, false);
                } else if (first) {
                    first = false;
                    Tarvel::playGameSound("COW_HIT_GROUND");
                }
            }
        }
    }
};

// Two copies of a crowded random sky: one run by the world, one by the plain rules. Every
// object must end each pass in the same state, with the same score, life and sounds.
TEST(GameWorld, FastScansDecideEveryPairAsThePlainRulesDo) {
    GameTest::useGameKeys({{"HERD_WAVES_0", ""}, {"WORLD_LIFE", "40"}});
    FixedPos pos;
    GameTest::ScriptedRandom unused;
    RNG::RandUniversal random;
    random.initialise(4711u);
    struct Copy {
        std::unique_ptr<Tarvel::GameWorld> world;
        std::unique_ptr<ListGrab> grab;
    } copies[2];
    for (Copy& c : copies) {
        c.world = std::make_unique<Tarvel::GameWorld>(0, nullptr, V(0, 0, 0));
        c.grab = std::make_unique<ListGrab>(&pos, &unused);
        c.world->setCreator(c.grab.get());
    }
    auto rnd = [&](float lo, float hi) { return lo + random.getFloat() * (hi - lo); };
    for (int i = 0; i < 400; ++i) {
        Tarvel::ESAInfo info;
        info.radius = rnd(0.5f, 3.0f);
        info.explodeMax = 8;
        info.startCrashY = -1000;
        const V p(rnd(0, 60), rnd(-2, 40), rnd(0, 20));
        const bool exploding = random.getFloat() < 0.1f;
        const auto state = random.getFloat() < 0.3f ? ESA::EXPLODE_GROUND : ESA::EXPLODE_SHOT;
        for (Copy& c : copies) {
            auto* cow = new Tarvel::Cow(info);
            cow->getOrientation().position = p;
            if (exploding) {
                cow->explode(state);
            }
            c.grab->list->add(cow);
        }
    }
    for (int i = 0; i < 30; ++i) {
        Tarvel::ESAInfo info;
        info.radius = rnd(0.5f, 1.5f);
        info.explodeMax = 6;
        const V p(rnd(0, 60), rnd(0, 40), rnd(0, 20));
        for (Copy& c : copies) {
            auto* badger = new Tarvel::Badger(info, 100000);
            badger->getOrientation().position = p;
            c.world->addBadger(badger);
        }
    }

    ReferenceRules reference{copies[1].world.get(), 0.0f, 40};
    int score[2] = {0, 0};
    for (int pass = 0; pass < 6; ++pass) {
        std::vector<std::string> sounds[2];
        for (int k = 0; k < 2; ++k) {
            EventLog log;
            Tarvel::Globals::VARS.score = score[k];
            if (k == 0) {
                copies[0].world->onUpdate(0);
            } else {
                reference.pass();
            }
            score[k] = Tarvel::Globals::VARS.score;
            sounds[k] = log.sounds;
        }
        SCOPED_TRACE("pass " + std::to_string(pass));
        EXPECT_EQ(score[0], score[1]);
        EXPECT_EQ(sounds[0], sounds[1]);
        EXPECT_EQ(copies[0].world->getLife(), reference.life);
        const auto& fast = copies[0].world->getCows()->getCollection();
        const auto& plain = copies[1].world->getCows()->getCollection();
        ASSERT_EQ(fast.size(), plain.size());
        int exploding = 0;
        for (auto a = fast.begin(), b = plain.begin(); a != fast.end(); ++a, ++b) {
            ASSERT_EQ((*a)->getState(), (*b)->getState());
            exploding += (*a)->isExploding() ? 1 : 0;
        }
        auto a = copies[0].world->getBadgers()->getCollection().begin();
        for (ESA* b : copies[1].world->getBadgers()->getCollection()) {
            ASSERT_EQ((*a++)->getState(), b->getState());
        }
        if (pass == 5) {
            // The sky was crowded enough for every rule to have had work.
            EXPECT_GT(score[0], 100);
            EXPECT_LT(reference.life, 40);
            EXPECT_GT(exploding, 150);
        }
    }
}

// How each cow of a level ended, in the order the cows appeared.
struct CowFate {
    ESA::State state = ESA::NOT_EXPLODING;
    long time = -1; // when it began to explode
};

// A seeded level played to its end: cows appear, approach, dive and land, or are shot or set
// off, and the level ends at a check after the last explosion is over.
struct LevelRun {
    int totalCows = 0;
    int lifeLost = 0;
    int endLevels = 0;
    int waveSounds = 0;
    int score = 0;
    int ammo = 0;
    long endTime = 0;
    long lastCowGone = 0;
    std::vector<long> landingTimes;
    std::vector<CowFate> cows;

    int count(ESA::State state) const {
        return static_cast<int>(std::count_if(cows.begin(), cows.end(),
                                              [&](const CowFate& c) { return c.state == state; }));
    }
};

// What the player does, and when: an event raised before the pass that starts then.
using Script = std::vector<std::pair<long, int>>;

// Plays level 0 in passes of the given lengths, repeated, as the game state runs a pass: timers,
// the creator, the world, then the cannon; the player's events come between passes.
LevelRun playLevel(unsigned int seed, const std::vector<long>& passes, const Script& script = {}) {
    EventLog log({Tarvel::ET_ENDLEVEL});
    Tarvel::Globals::VARS = {};
    RNG::RandUniversal random;
    random.initialise(seed);
    Tarvel::GameWorld world(0, nullptr, V(0, 0, 0));
    Tarvel::Player player(&world);
    Tarvel::CowCreator creator(0, V(0, 0, -20), &player, &random);
    world.setCreator(&creator);
    LevelRun run;
    run.totalCows = creator.getTotalCows();
    const int life = world.getLife();
    std::map<const ESA*, std::size_t> known;
    auto next = script.begin();
    long t = 0;
    for (std::size_t pass = 0; t < 120000 && log.counts[Tarvel::ET_ENDLEVEL] == 0; ++pass) {
        for (; next != script.end() && next->first <= t; ++next) {
            EVT::EventBus::instance().raiseEvent(next->second, false);
        }
        const long ms = passes[pass % passes.size()];
        t += ms;
        Game::TimerBase::onUpdate(static_cast<unsigned long>(ms));
        creator.onUpdate(ms);
        const int before = world.getLife();
        world.onUpdate(ms);
        player.onUpdate(ms);
        for (int i = world.getLife(); i < before; ++i) {
            run.landingTimes.push_back(t);
        }
        std::map<const ESA*, std::size_t> now;
        for (const ESA* cow : world.getCows()->getCollection()) {
            const auto found = known.find(cow);
            const std::size_t index = found == known.end() ? run.cows.size() : found->second;
            if (index == run.cows.size()) {
                run.cows.emplace_back();
            }
            now[cow] = index;
            CowFate& fate = run.cows[index];
            if (cow->isExploding() && fate.time < 0) {
                fate = {cow->getState(), t};
            }
        }
        known.swap(now);
        if (!world.getCows()->getCollection().empty()) {
            run.lastCowGone = t + passes[(pass + 1) % passes.size()];
        }
        run.endTime = t;
    }
    run.lifeLost = life - world.getLife();
    run.endLevels = log.counts[Tarvel::ET_ENDLEVEL];
    run.waveSounds = log.count("WAVE_APPEAR");
    run.score = Tarvel::Globals::VARS.score;
    run.ammo = player.getAmmo();
    return run;
}

TEST(GameWorld, ASeededLevelWhoseCowsAllLandCostsOneLifeEach) {
    GameTest::useGameKeys({{"WORLD_LIFE", "100"}, {"HERD_WAVES_0", "3:1, 0:1, 2:1"}});
    const LevelRun run = playLevel(1234, {20});
    EXPECT_EQ(run.totalCows, 5);
    EXPECT_EQ(run.lifeLost, 5);
    EXPECT_EQ(run.endLevels, 1);
    EXPECT_EQ(run.waveSounds, 2); // the empty wave is a pause without a sound
    // The end-of-level check runs every 500 ms once the last wave is out.
    EXPECT_GE(run.endTime, run.lastCowGone);
    EXPECT_LT(run.endTime, run.lastCowGone + 500);

    // The same seed plays the same level.
    const LevelRun again = playLevel(1234, {20});
    EXPECT_EQ(again.landingTimes, run.landingTimes);
    EXPECT_EQ(again.endTime, run.endTime);
    EXPECT_NE(playLevel(99, {20}).landingTimes, run.landingTimes);
}

// The cows whose ends differ between two runs of one level: in how they ended, or in when by
// more than tolerance ms.
int differingCows(const LevelRun& a, const LevelRun& b, long tolerance) {
    int n = 0;
    for (std::size_t i = 0; i < std::min(a.cows.size(), b.cows.size()); ++i) {
        const bool same = a.cows[i].state == b.cows[i].state &&
                          std::abs(a.cows[i].time - b.cows[i].time) <= tolerance;
        n += same ? 0 : 1;
    }
    return n;
}

// One level played at 1,000, 60 and 30 passes a second by the same player, who fires every
// 99 ms and sweeps the cannon to and fro. Every event comes at a multiple of 33 ms, where all
// three have a pass boundary. Each cow must end the same way at nearly the same time: only a
// few may differ, where a touch that one pass length sees is missed by another and the change
// carries on from there.
TEST(GameWorld, PlaysTheSameAtAnyFrameRate) {
    // Cows close together, so that explosions set some off; a wide badger, a slow cannon, and
    // a long slow dive that starts high, so that the dive decides where and when cows land.
    GameTest::useGameKeys({{"WORLD_LIFE", "100"},
                           {"PLAYER_START_AMMO", "300"},
                           {"PLAYER_TURN_ANGLE", "0.6"},
                           {"BADGER_RADIUS", "4"},
                           {"COW_MIN_ANGLE", "-15"},
                           {"COW_MAX_ANGLE", "14"},
                           {"COW_START_CRASH_Y", "85"},
                           {"COW_LOOK_DOWN_CHANGE_MAX", "1"},
                           {"HERD_WAVES_0", "6:2, 0:1, 10:2, 12:3"}});
    Script script;
    int shots = 0;
    for (long t = 660; t < 7000; t += 99, ++shots) {
        script.emplace_back(t, Tarvel::ET_FIRE);
    }
    for (long t = 0; t < 14000; t += 1650) {
        script.emplace_back(t, Tarvel::ET_START_TURN_CW);
        script.emplace_back(t + 825, Tarvel::ET_START_TURN_CCW);
    }
    std::sort(script.begin(), script.end());

    constexpr long LONGEST_PASS = 33;
    constexpr long END_CHECK_PERIOD = 500;
    for (const unsigned int seed : {1u, 7u, 11u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const LevelRun at60 = playLevel(seed, {16, 17}, script);
        // Every rule had work.
        EXPECT_GT(at60.count(ESA::EXPLODE_SHOT), 0);
        EXPECT_GT(at60.count(ESA::EXPLODE_CHAIN), 0);
        EXPECT_GT(at60.count(ESA::EXPLODE_GROUND), 0);
        for (const std::vector<long>& passes :
             {std::vector<long>{1}, std::vector<long>{16, 17}, std::vector<long>{LONGEST_PASS}}) {
            SCOPED_TRACE("passes of " + std::to_string(passes.front()) + " ms");
            const LevelRun run = passes.size() == 2 ? at60 : playLevel(seed, passes, script);
            // Exact: every cow came and ended, every shot was fired, each landing cost a life,
            // and the level ended once, at the first check after the last explosion was over.
            ASSERT_EQ(run.cows.size(), static_cast<std::size_t>(run.totalCows));
            EXPECT_TRUE(std::all_of(run.cows.begin(), run.cows.end(),
                                    [](const CowFate& c) { return c.time >= 0; }));
            EXPECT_EQ(run.ammo, 300 - shots);
            EXPECT_EQ(run.lifeLost, run.count(ESA::EXPLODE_GROUND));
            EXPECT_EQ(run.endLevels, 1);
            EXPECT_GE(run.endTime, run.lastCowGone);
            EXPECT_LT(run.endTime, run.lastCowGone + END_CHECK_PERIOD + LONGEST_PASS);
            // Within the edges: a few cows, and the life and score they are worth.
            const int differing = differingCows(run, at60, 100);
            EXPECT_LE(differing, 3);
            EXPECT_LE(std::abs(run.lifeLost - at60.lifeLost), differing);
            EXPECT_LE(std::abs(run.score - at60.score), 2 * differing);
            EXPECT_NEAR(run.lastCowGone, at60.lastCowGone, 100);
        }
    }
}

} // namespace
