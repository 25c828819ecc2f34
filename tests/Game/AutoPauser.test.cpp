/*
 * Checks that the auto-pauser raises exactly one pause event on the shared bus once its idle time
 * has passed since the last activity event. Pauses are counted by a bus consumer, and time is
 * moved through the timer base. The countdown only starts with a first activity, events of other
 * types do not restart it, and a zero idle time never leads to a pause.
 */
#include "Game/AutoPauser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "GameCore/TimerBase.h"

#include <gtest/gtest.h>

namespace {

constexpr int FIRE = 32;
constexpr int TURN_CW = 33;

class PauseCounter : public EVT::I_EventConsumer {
public:
    PauseCounter() { EVT::EventBus::instance().addConsumer(EVT::ET_PAUSE, this); }
    ~PauseCounter() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event*) override { ++pauses; }
    int pauses = 0;
};

// Runs whole steps until ms is covered, so a partial step rounds up: advance(250) makes three 100
// ms updates, at t = 0, 100 and 200.
void advance(unsigned long ms, unsigned long step = 100) {
    for (unsigned long t = 0; t < ms; t += step) {
        Game::TimerBase::onUpdate(step);
    }
}

TEST(AutoPauser, PausesOnceAfterTheIdleTimeSinceTheLastActivity) {
    PauseCounter counter;
    Game::AutoPauser pauser(30000, {FIRE, TURN_CW});
    EVT::EventBus& bus = EVT::EventBus::instance();

    advance(60000); // no activity yet: the countdown has not started
    EXPECT_EQ(counter.pauses, 0);

    for (int i = 0; i < 600; ++i) { // kicked every 100 ms for a minute
        bus.raiseEvent(i % 2 ? FIRE : TURN_CW, false);
        advance(100);
    }
    EXPECT_EQ(counter.pauses, 0);

    // The loop's last kick was followed by one more 100 ms advance, so 100 + 29800 = 29900 ms have
    // passed, 100 short of the 30000 ms idle time.
    advance(29800); // 29900 ms since the last kick
    EXPECT_EQ(counter.pauses, 0);
    advance(100);
    EXPECT_EQ(counter.pauses, 1);
    advance(120000);
    EXPECT_EQ(counter.pauses, 1);

    bus.raiseEvent(EVT::ET_KEY, false); // not an activity type
    advance(40000);
    EXPECT_EQ(counter.pauses, 1);

    pauser.enable(0); // keeps the idle time
    advance(30000);
    EXPECT_EQ(counter.pauses, 2);

    pauser.enable(500);
    advance(400);
    pauser.disable();
    advance(10000);
    EXPECT_EQ(counter.pauses, 2);
    bus.raiseEvent(FIRE, false); // the new idle time stays
    advance(500);
    EXPECT_EQ(counter.pauses, 3);
}

TEST(AutoPauser, WithoutIdleTimeItNeverRuns) {
    PauseCounter counter;
    Game::AutoPauser pauser(0, {});
    pauser.enable(0);
    EVT::EventBus::instance().raiseEvent(FIRE, false);
    advance(100000, 1000);
    EXPECT_EQ(counter.pauses, 0);
}

} // namespace
