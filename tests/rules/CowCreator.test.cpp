#include "rules/CowCreator.h"
#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "MathStuff/AxisRotation.h"
#include "rules/Cow.h"
#include "rules/CowList.h"
#include "rules/I_CowPosMaker.h"
#include "rules/MyEventType.h"
#include "support/TempDir.h"
#include "support/game/GameTestSupport.h"

#include <gtest/gtest.h>

namespace {

using GameTest::EventLog;
using GameTest::ScriptedRandom;
using V = MathStuff::Vector3<float>;

// Puts every cow at one point and remembers the angles it was asked for.
class PosRecorder : public Tarvel::I_CowPosMaker {
public:
    V getCowPos(float angle) const override {
        angles.push_back(angle);
        return V(0, 100, -100);
    }
    mutable std::vector<float> angles;
};

TEST(CowCreator, LevelsBeyondTheLastRepeatTheListsWithExtraCows) {
    // Lists: 0 = "3:2, 0:1, 2:1", 1 = "4:2", 2 = "1:1,1:1"; MAX_LEVEL 2, one extra per round.
    GameTest::useGameKeys();
    const struct {
        int level;
        int totalCows;
    } cases[] = {{0, 5}, {1, 4}, {2, 2}, {3, 5 + 3 * 1}, {4, 4 + 1 * 2}, {5, 2 + 2 * 3}};
    PosRecorder pos;
    ScriptedRandom random;
    for (const auto& c : cases) {
        Tarvel::CowCreator creator(c.level, V(0, 0, 0), &pos, &random);
        EXPECT_EQ(creator.getTotalCows(), c.totalCows) << "level " << c.level;
    }
}

// The shipped herds, in every game style: no level brings fewer cows than the one before,
// through several rounds of the lists.
TEST(CowCreator, ShippedHerdsNeverShrinkFromOneLevelToTheNext) {
    ASSERT_TRUE(CFG::addConfig(TestSupport::dataPath("../../data/tarvel.cfg")));
    std::vector<std::string> styles;
    CFG::parser().getStrings("GAME_STYLES_LIST", styles);
    ASSERT_FALSE(styles.empty());
    const int rounds = 4 * (CFG::parser().getNumber<int>("MAX_LEVEL") + 1);
    PosRecorder pos;
    ScriptedRandom random;
    for (const std::string& style : styles) {
        GameTest::setKeys({{"GAME_STYLE", style}});
        int before = 0;
        for (int level = 0; level < rounds; ++level) {
            Tarvel::CowCreator creator(level, V(0, 0, 0), &pos, &random);
            EXPECT_GE(creator.getTotalCows(), before) << style << ", level " << level;
            EXPECT_GT(creator.getTotalCows(), 0) << style << ", level " << level;
            before = creator.getTotalCows();
        }
    }
}

// Runs the creator in 1 ms steps, noting when cows appear.
struct Schedule {
    std::vector<long> cowTimes;
    std::vector<long> waveSounds;
    long endLevel = -1;
};

Schedule runCreator(Tarvel::CowCreator& creator, Tarvel::CowList& cows, long until,
                    long clearCowsAt) {
    EventLog log({Tarvel::ET_ENDLEVEL});
    Schedule s;
    std::size_t known = 0;
    for (long t = 1; t <= until && s.endLevel < 0; ++t) {
        Game::TimerBase::onUpdate(1);
        creator.onUpdate(1);
        if (cows.getCollection().size() > known) {
            s.cowTimes.push_back(t);
            known = cows.getCollection().size();
        }
        if (log.count("WAVE_APPEAR") > static_cast<int>(s.waveSounds.size())) {
            s.waveSounds.push_back(t);
        }
        if (t == clearCowsAt) {
            cows.clear();
            known = 0;
        }
        if (log.counts[Tarvel::ET_ENDLEVEL] > 0) {
            s.endLevel = t;
        }
    }
    return s;
}

TEST(CowCreator, SpreadsEachWavesCowsOverItsDurationAndEndsTheLevel) {
    GameTest::useGameKeys({{"HERD_WAVES_0", "3:1, 0:2, 1:1"}});
    PosRecorder pos;
    // The first wave's cows are drawn at 500, 200 and 200 ms: the two at 200 come 1 ms apart.
    // Each cow then takes five numbers; the last wave's cow is drawn at 0.5 of its second.
    ScriptedRandom random({0.5f, 0.2f, 0.2f});
    Tarvel::CowCreator creator(0, V(0, 0, -20), &pos, &random);
    EXPECT_EQ(random.draws, 3);
    Tarvel::CowList cows;
    creator.setCows(&cows);

    // The second wave is a 2 s pause from the first wave's last cow (500 ms); the last wave
    // starts at 2500 ms. Cows are still there at the 3500 ms check, gone by the next.
    const Schedule s = runCreator(creator, cows, 10000, 3700);
    EXPECT_EQ(s.cowTimes, (std::vector<long>{200, 201, 500, 3000}));
    EXPECT_EQ(s.waveSounds, (std::vector<long>{200, 3000}));
    EXPECT_EQ(s.endLevel, 4000);
    EXPECT_EQ(random.draws, 3 + 1 + 4 * 5);
}

TEST(CowCreator, ALevelWithoutWavesEndsAtTheFirstCheck) {
    GameTest::useGameKeys({{"HERD_WAVES_0", ""}});
    PosRecorder pos;
    ScriptedRandom random;
    Tarvel::CowCreator creator(0, V(0, 0, 0), &pos, &random);
    Tarvel::CowList cows;
    creator.setCows(&cows);
    EXPECT_EQ(creator.getTotalCows(), 0);
    EXPECT_EQ(runCreator(creator, cows, 2000, -1).endLevel, 500);
}

// Random numbers of 0 give a cow at the very start of a wave, and many cows at one time must
// not wrap their delays round: the wave still ends and the level with it.
TEST(CowCreator, ZeroAndEqualSpawnTimesStillGiveEveryCow) {
    GameTest::useGameKeys({{"HERD_WAVES_0", "4:1, 0:0"}});
    PosRecorder pos;
    ScriptedRandom random({0, 0, 0, 0.1f});
    Tarvel::CowCreator creator(0, V(0, 0, 0), &pos, &random);
    Tarvel::CowList cows;
    creator.setCows(&cows);
    const Schedule s = runCreator(creator, cows, 5000, 150);
    // The first delay is raised to 1 ms, and each equal time after it comes 1 ms later.
    EXPECT_EQ(s.cowTimes, (std::vector<long>{1, 2, 3, 101}));
    // The empty wave of 0 s lasts 1 ms; the checks start after it.
    EXPECT_EQ(s.endLevel, 101 + 1 + 500);
}

TEST(CowCreator, NewCowsGetTheirSizeSpawnPointAimAndSpeed) {
    // COW_SCALE_MIN and _MAX both 1 still give sizes up to 2.
    GameTest::useGameKeys({{"COW_SCALE_MIN", "1"}, {"COW_SCALE_MAX", "1"}});
    PosRecorder pos;
    // Schedule of three waves (3 + 0 + 2 cows), then the cow: size, look-down limit, angle,
    // aim offset, speed.
    ScriptedRandom random({0.1f, 0.1f, 0.1f, 0.75f, 0.5f, 0.25f, 0.5f, 1.0f});
    Tarvel::CowCreator creator(0, V(0, 0, -20), &pos, &random);
    Tarvel::CowList cows;
    creator.setCows(&cows);
    while (cows.getCollection().empty()) {
        Game::TimerBase::onUpdate(1);
        creator.onUpdate(1);
    }
    auto* cow = static_cast<Tarvel::Cow*>(cows.getCollection().front());

    EXPECT_FLOAT_EQ(cow->getScale(), 1.75f);
    EXPECT_FLOAT_EQ(cow->getRadius(), 3.0f); // "COW_RADIUS", whatever the size
    // Angle range one wider too: -40 + 0.25 * 81.
    ASSERT_EQ(pos.angles.size(), 1u);
    EXPECT_FLOAT_EQ(pos.angles[0], -19.75f);

    // It flies straight at its aim point (x offset -10 + 0.5 * 21) at 40 + 1.0 * 21 per second.
    const V start = cow->getOrientation().position;
    EXPECT_EQ(start, V(0, 100, -100));
    V d = V(0.5f, 0, -20) - start;
    d.normalise();
    // The facing rises or falls as the flight does.
    EXPECT_NEAR(MathStuff::asinDegrees(cow->getOrientation().direction.y),
                MathStuff::asinDegrees(d.y), 0.5f);
    cow->onUpdate(500);
    const V moved = cow->getOrientation().position - start;
    EXPECT_NEAR(moved.length(), 61.0f * 0.5f, 1e-3f);
    EXPECT_NEAR(dotProduct(moved * (1.0f / moved.length()), d), 1.0f, 1e-6f);

    // Its explosion grows to base + (size - min) * mult = 8 + 0.75 * 2.
    cow->explode(Tarvel::ESA::EXPLODE_SHOT);
    float largest = 0;
    for (int i = 0; i < 100 && !cow->getDeleteMe(); ++i) {
        Game::TimerBase::onUpdate(60);
        cow->onUpdate(60);
        largest = std::max(largest, cow->getRadius());
        EXPECT_EQ(cow->getScale(), cow->getRadius()); // drawn at its radius
    }
    EXPECT_FLOAT_EQ(largest, 9.5f);
    EXPECT_TRUE(cow->getDeleteMe());
}

TEST(CowCreatorDeathTest, AWaveItemNeedsExactlyTwoParts) {
    const struct {
        const char* list;
        const char* message;
    } cases[] = {
        {"3:2, 4", "Invalid HERD Wave part: 4. Expected <num cows>:<duration>, 2 parts not 1"},
        {"1:2:3", "Invalid HERD Wave part: 1:2:3. Expected <num cows>:<duration>, 2 parts not 3"},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                GameTest::useGameKeys({{"HERD_WAVES_0", c.list}});
                PosRecorder pos;
                ScriptedRandom random;
                Tarvel::CowCreator creator(0, V(0, 0, 0), &pos, &random);
            },
            ::testing::ExitedWithCode(1), std::string(": ") + c.message);
    }
}

} // namespace
