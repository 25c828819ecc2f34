/*
 * Tests for Game::SlewedValue<float>, whose realValue takes a new target at once while slewValue
 * moves towards it one step per period of timer time, driven here through TimerBase::onUpdate.
 * Each plain step covers the remaining distance divided by the rate, and a reverse slew starts
 * with small steps that grow. run collects the slew value after each period until isChanging turns
 * false, so a test can compare the whole path with a list. The fixture checks after each test that
 * no timer is left in the shared TimerManager, so a value must leave it when it stops or is
 * destroyed.
 */
#include "GameCore/SlewedValue.h"
#include "GameCore/TimerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

using Game::TimerBase;
using Value = Game::SlewedValue<float>;

// Checked at compile time: the type can be neither copy-constructed nor copy-assigned.
static_assert(!std::is_copy_constructible_v<Value> && !std::is_copy_assignable_v<Value>);

// The update period given to every value; one onUpdate of PERIOD makes one step.
constexpr unsigned long PERIOD = 20;

class SlewedValueTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(TimerBase::TimerManager::instance().size(), 0u); }
};

// The slew value after each step until the value stops (at most 100 steps).
std::vector<float> run(Value& value) {
    std::vector<float> steps;
    // The cap of 100 makes a slew that never ends fail the comparison instead of hanging the test.
    while (value.isChanging() && steps.size() < 100) {
        TimerBase::onUpdate(PERIOD);
        steps.push_back(value.slewValue());
    }
    return steps;
}

struct SlewCase {
    std::string name;
    float from;
    float rate;
    float minDifference;
    float to;
    // When not 0, handed to the call as its rate.
    float newRate;
    bool reverse;
    std::vector<float> steps;
};

TEST_F(SlewedValueTest, StepsTowardsTheTargetAndStopsOnIt) {
    const std::vector<SlewCase> cases = {
        {"halving up", 0, 2, 1, 8, 0, false, {4, 6, 7, 8}},
        {"halving down", 8, 2, 1, 0, 0, false, {4, 2, 1, 0}},
        {"rate 1 is a jump", -3, 1, 0.5f, 5, 0, false, {5}},
        {"rate given with the call", 0, 8, 1, 8, 2, false, {4, 6, 7, 8}},
        {"already there", 3, 2, 1, 3, 0, false, {3}},
        // A rate of 0 from configuration: no NaN and no slew that never ends.
        {"rate 0", 0, 0, 1, 5, 0, false, {5}},
        {"rate 0, already there", 3, 0, 1, 3, 0, false, {3}},
        {"reverse, rate 0", 2, 0, 1, 6, 0, true, {6}},
        // The reverse point lies as far beyond the start as start/rate, mirrored over the
        // target, so the steps grow.
        {"reverse up", 2, 2, 1, 10, 0, true, {2.5f, 3.25f, 4.375f, 6.0625f, 8.59375f, 10}},
        {"reverse down", 10, 2, 1, 2, 0, true, {7.5f, 3.75f, 2}},
        {"reverse from 0 snaps", 0, 2, 1, 4, 0, true, {4}},
        // The reverse point is placed with the old rate (9.5), the steps use the new one.
        {"reverse, rate given with the call",
         2,
         4,
         1,
         10,
         2,
         true,
         {2.25f, 2.625f, 3.1875f, 4.03125f, 5.296875f, 7.1953125f, 10}},
    };
    for (const SlewCase& c : cases) {
        SCOPED_TRACE(c.name);
        Value value(c.from, c.rate, c.minDifference, PERIOD);
        // A new value is at rest, with realValue and slewValue both at from.
        EXPECT_FALSE(value.isChanging());
        if (c.reverse) {
            // A newRate of 0 means the rate given to the constructor is used.
            c.newRate != 0 ? value.revSlewTo(c.to, c.newRate) : value.revSlewTo(c.to);
        } else {
            c.newRate != 0 ? value.slewTo(c.to, c.newRate) : value.slewTo(c.to);
        }
        EXPECT_TRUE(value.isChanging());
        // The target becomes realValue at once, while slewValue has not moved before the first
        // period.
        EXPECT_EQ(value.realValue(), c.to);
        EXPECT_EQ(value.slewValue(), c.from);
        // For "halving up": 0 + 8/2 = 4, 4 + 4/2 = 6, 6 + 2/2 = 7, then the value lands on 8.
        EXPECT_EQ(run(value), c.steps);
        EXPECT_FALSE(value.isChanging());
    }
}

TEST_F(SlewedValueTest, StepsTooSmallToMoveTheValueEndTheSlew) {
    // No minimum difference: only running out of float precision ends a plain slew. The reverse
    // slew's first step (1e-5) is below what 1000 can hold.
    struct Case {
        bool reverse;
        float rate;
        float to;
    };
    // The plain case halves the remaining 0.5 each step until a step no longer changes a float
    // near 1000, which must happen within the cap of 100.
    for (const Case& c : {Case{false, 2, 1000.5f}, Case{true, 1e4f, 2000}}) {
        SCOPED_TRACE(c.reverse);
        Value value(1000, c.rate, 0, PERIOD);
        c.reverse ? value.revSlewTo(c.to) : value.slewTo(c.to);
        const std::vector<float> steps = run(value);
        // The reverse slew must end on its first step; the plain one just before the cap.
        EXPECT_LT(steps.size(), c.reverse ? 2u : 100u);
        EXPECT_EQ(value.slewValue(), c.to);
        EXPECT_FALSE(value.isChanging());
    }
}

TEST_F(SlewedValueTest, StepsOncePerPeriodOfRunningGameTime) {
    Value value(0, 2, 1, PERIOD);
    value.slewTo(8);
    // One tick short of the period leaves the value where it was; the next tick completes the
    // period.
    TimerBase::onUpdate(PERIOD - 1);
    EXPECT_EQ(value.slewValue(), 0);
    TimerBase::onUpdate(1);
    EXPECT_EQ(value.slewValue(), 4);

    TimerBase::setPause(true);
    // Game time does not run while the shared pause is on, so no step is made.
    TimerBase::onUpdate(PERIOD);
    EXPECT_EQ(value.slewValue(), 4);
    TimerBase::setPause(false);

    // Restarts the timer with a period of 50: 20 then 30 more reach it, and the value goes from 4
    // to 4 + (8 - 4)/2 = 6.
    value.startUpdateTimer(50);
    TimerBase::onUpdate(PERIOD);
    EXPECT_EQ(value.slewValue(), 4);
    TimerBase::onUpdate(30);
    EXPECT_EQ(value.slewValue(), 6);
    // The new period is kept for later slews.
    value.slewTo(0);
    TimerBase::onUpdate(PERIOD);
    EXPECT_EQ(value.slewValue(), 6);
    TimerBase::onUpdate(30);
    // Again after 50: 6 - 6/2 = 3.
    EXPECT_EQ(value.slewValue(), 3);
    value.jumpTo(0);
    // Running to the end stops the timer before the fixture checks that the list is empty.
    run(value);
}

TEST_F(SlewedValueTest, RetargetingAndJumping) {
    Value value(0, 2, 1, PERIOD);
    value.revSlewTo(-8);
    value.slewTo(8);
    // The plain steps from 0 show that the earlier reverse slew left no trace.
    EXPECT_EQ(run(value), (std::vector<float>{4, 6, 7, 8})) << "slewTo ends a reverse slew";

    value.slewTo(0);
    TimerBase::onUpdate(PERIOD);
    value.jumpTo(-5);
    EXPECT_EQ(value.realValue(), -5);
    EXPECT_EQ(value.slewValue(), -5);
    // A jump during a slew sets both values, but the value still reports changing until the next
    // period, whose step gives -5 and ends it.
    EXPECT_TRUE(value.isChanging());
    EXPECT_EQ(run(value), (std::vector<float>{-5}));

    value.jumpTo(7);
    // A jump made at rest leaves the value at rest.
    EXPECT_FALSE(value.isChanging());
    EXPECT_EQ(value.slewValue(), 7);

    value.setSlewRate(4);
    value.setMinDifference(3);
    value.slewTo(15);
    // With rate 4: 7 + 8/4 = 9, 9 + 6/4 = 10.5, 10.5 + 4.5/4 = 11.625, then the value lands on 15.
    EXPECT_EQ(run(value), (std::vector<float>{9, 10.5f, 11.625f, 15}));
}

TEST_F(SlewedValueTest, EqualityIsRelativeToTheSlewValue) {
    // The float machine epsilon, 2^-23.
    const float eps = 1.1920928955078125e-07f;
    struct Case {
        float slew;
        float other;
        bool equal;
    };
    // The allowed difference is one epsilon times the size of the slew value: 4 epsilon at -4,
    // about 0.119 at 1e6, and none at 0, where only an exact match is equal.
    const std::vector<Case> cases = {
        {1, 1, true},
        {1, 1 + eps, true},
        {1, 1 - eps, true},
        {1, 1 + 2 * eps, false},
        {0, 0, true},
        {0, 1e-30f, false},
        {-4, -4 - 4 * eps, true},
        {-4, -4 - 8 * eps, false},
        {1e6f, 1e6f + 0.0625f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slew) + " vs " + std::to_string(c.other));
        Value value(c.slew, 2, 1, PERIOD);
        EXPECT_EQ(value.slewValueEquals(c.other), c.equal);
    }
}

TEST_F(SlewedValueTest, DestroyedWhileSlewing) {
    {
        // Destroyed while still listed: the next shared update must not reach it, and the fixture
        // expects the list to be empty.
        Value value(0, 2, 1, PERIOD);
        value.slewTo(100);
        TimerBase::onUpdate(PERIOD);
    }
    TimerBase::onUpdate(PERIOD);
}

} // namespace
