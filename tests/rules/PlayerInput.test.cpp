#include "rules/PlayerInput.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "GameCore/TimerBase.h"
#include "rules/Event_AimAt.h"
#include "rules/GameWorld.h"
#include "rules/MyEventType.h"
#include "rules/Player.h"
#include "support/game/GameTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using GameTest::EventLog;
using V = MathStuff::Vector3<float>;

void aimAt(int x, int y, const V& slopes = V(0, 0, 0)) {
    Tarvel::Event_AimAt event(x, y, slopes);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

void advance(unsigned long ms) {
    Game::TimerBase::onUpdate(ms);
}

// Aiming steps every 50 ms, shots after the mouse rests 400 ms within 10 pixels, on a real
// cannon with 5 shots that turns 7 degrees per step between -60 and 60.
class PlayerInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTest::useGameKeys({{"AIM_DELAY", "50"},
                               {"FIRE_DWELL_DELAY", "400"},
                               {"FIRE_DWELL_RADIUS", "10"},
                               {"MOUSE_AIM_TURN_DIFF", "0.1"},
                               {"MOUSE_AIM_TURN_SPEED", "2"},
                               {"MOUSE_AIM_ON", mouseAimOn()},
                               {"FIRE_ON_REST", fireOnRest()}});
        world = std::make_unique<Tarvel::GameWorld>(0, nullptr, V(0, 0, 0));
        player = std::make_unique<Tarvel::Player>(world.get());
        input = std::make_unique<Tarvel::PlayerInput>(player.get());
    }
    virtual const char* mouseAimOn() { return "YES"; }
    virtual const char* fireOnRest() { return "YES"; }

    int count(int type) const { return log.counts.count(type) ? log.counts.at(type) : 0; }

    EventLog log{
        {Tarvel::ET_FIRE, Tarvel::ET_TURN_CW, Tarvel::ET_TURN_CCW, EVT::ET_KICK_AUTO_PAUSER}};
    std::unique_ptr<Tarvel::GameWorld> world;
    std::unique_ptr<Tarvel::Player> player;
    std::unique_ptr<Tarvel::PlayerInput> input;
};

// No aiming delay means a step every pass: a timer of 0 would never turn the cannon at all.
TEST_F(PlayerInputTest, WithNoAimingDelayEveryPassTakesAStep) {
    input.reset();
    GameTest::setKeys({{"AIM_DELAY", "0"}});
    input = std::make_unique<Tarvel::PlayerInput>(player.get());
    aimAt(-5000, -5000, V(0, 2.5f, 0));
    advance(16);
    advance(16);
    EXPECT_EQ(count(Tarvel::ET_TURN_CCW), 12);
}

TEST_F(PlayerInputTest, EachAimingStepTurnsInProportionToTheSlopeDifference) {
    struct Case {
        V slopes;
        int cw;
        int ccw;
    };
    const float level = std::numeric_limits<float>::max();
    const Case cases[] = {
        {V(0, 2.5f, 0), 0, 6},     // 2.5 x 2 + 1
        {V(1.5f, -1, 0), 6, 0},    // mouse left of the barrel
        {V(0.3f, 0.35f, 0), 0, 0}, // within the dead band
        {V(0, 0.2f, 0), 0, 1},     // just outside it
        // A barrel level on the screen reports the largest float as its slope: the step is
        // bounded instead of raising turn events for ever.
        {V(level, 0.5f, 0), 360, 0},
    };
    for (const Case& c : cases) {
        log.counts.clear();
        aimAt(-5000, -5000, c.slopes);
        advance(50);
        EXPECT_EQ(count(Tarvel::ET_TURN_CW), c.cw) << c.slopes.x << " " << c.slopes.y;
        EXPECT_EQ(count(Tarvel::ET_TURN_CCW), c.ccw) << c.slopes.x << " " << c.slopes.y;
        // Every step turns the same way again until new slopes arrive.
        advance(50);
        EXPECT_EQ(count(Tarvel::ET_TURN_CW), 2 * c.cw);
        EXPECT_EQ(count(Tarvel::ET_TURN_CCW), 2 * c.ccw);
    }
    // The cannon took the steps and stopped at its limit.
    EXPECT_EQ(player->getAngle(), -60);
}

TEST_F(PlayerInputTest, ARestingMouseFiresUntilItMovesAwayOrTheShotsRunOut) {
    aimAt(100, 200);
    EXPECT_EQ(count(EVT::ET_KICK_AUTO_PAUSER), 1);
    advance(399);
    EXPECT_EQ(count(Tarvel::ET_FIRE), 0);
    // Small moves within the radius neither restart the wait nor kick the auto pauser.
    aimAt(106, 208); // exactly 10 pixels away
    advance(1);
    EXPECT_EQ(count(Tarvel::ET_FIRE), 1);
    EXPECT_EQ(count(EVT::ET_KICK_AUTO_PAUSER), 1);
    advance(400);
    EXPECT_EQ(count(Tarvel::ET_FIRE), 2);
    EXPECT_EQ(player->getAmmo(), 3);

    // Moving away starts a new wait from the new place.
    aimAt(111, 200);
    EXPECT_EQ(count(EVT::ET_KICK_AUTO_PAUSER), 2);
    advance(399);
    EXPECT_EQ(count(Tarvel::ET_FIRE), 2);
    advance(1);
    EXPECT_EQ(count(Tarvel::ET_FIRE), 3);

    // A turning cannon does not fire: every aiming step that turns restarts the wait.
    aimAt(111, 200, V(0, 1, 0));
    for (int i = 0; i < 20; ++i) {
        advance(50);
    }
    EXPECT_EQ(count(Tarvel::ET_FIRE), 3);
    aimAt(111, 200, V(0, 0, 0));
    advance(450);
    EXPECT_EQ(count(Tarvel::ET_FIRE), 4);
    advance(2000);
    EXPECT_EQ(player->getAmmo(), 0);
}

class MouseAimOffTest : public PlayerInputTest {
    const char* mouseAimOn() override { return "NO"; }
};

TEST_F(MouseAimOffTest, AimEventsAreIgnored) {
    aimAt(100, 200, V(0, 3, 0));
    advance(5000);
    EXPECT_TRUE(log.counts.empty());
    EXPECT_EQ(player->getAngle(), 0);
    EXPECT_EQ(player->getAmmo(), 5);
}

// Aiming by pointing without firing on rest: the cannon follows, and a resting pointer only
// aims.
class NoFireOnRestTest : public PlayerInputTest {
    const char* fireOnRest() override { return "NO"; }
};

TEST_F(NoFireOnRestTest, ARestingMouseAimsButNeverFires) {
    aimAt(100, 200, V(0, 1, 0));
    advance(5000);
    EXPECT_EQ(count(Tarvel::ET_FIRE), 0);
    EXPECT_GT(count(Tarvel::ET_TURN_CCW), 0);
    EXPECT_EQ(player->getAmmo(), 5);
}

} // namespace
