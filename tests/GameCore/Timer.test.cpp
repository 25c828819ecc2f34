/*
 * Tests for the timer classes, driven by the static TimerBase::onUpdate and setPause, which act on
 * the shared TimerManager, and by managers of one's own. Probe counts its fires and calls a hook
 * the test owns, which may stop, restart or delete timers in the middle of a walk. The tests pin
 * down that a timer fires at most once per update, that timers are walked most recently started
 * first, and that changes to the list during a walk neither skip nor repeat the timers still to
 * come. FlagTimer and EventTimer are checked for the flag they raise, and the fixture expects the
 * shared list to be empty after each test.
 */
#include "GameCore/Timer.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/I_Event.h"
#include "EVT/I_EventConsumer.h"
#include "GameCore/EventTimer.h"
#include "GameCore/FlagTimer.h"
#include "GameCore/TimerBase.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::TimerBase;

// Every test leaves the manager's list as it found it: empty.
class TimerTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(TimerBase::TimerManager::instance().size(), 0u); }
};

// Writes its id to a log when it fires, then runs the test's hook, after which it touches
// nothing of its own: the hook may have deleted it.
class Probe : public TimerBase {
public:
    explicit Probe(int id = 0, std::vector<int>* log = nullptr) : m_id(id), m_log(log) {}
    // Registers with the given manager instead of the shared one.
    Probe(TimerManager& manager, int id) : TimerBase(manager), m_id(id), m_log(nullptr) {}

    void fire() override {
        ++fires;
        if (m_log) {
            m_log->push_back(m_id);
        }
        if (hook) {
            (*hook)(m_id);
        }
    }

    int fires = 0;
    // Points at a std::function owned by the test, which must outlive any fire of this probe.
    const std::function<void(int)>* hook = nullptr;

private:
    int m_id;
    std::vector<int>* m_log;
};

struct Step {
    // Each Step is one onUpdate of elapsed, followed by the fires so far, time until fire (0 once
    // inactive) and time passed that the test expects.
    unsigned long elapsed;
    int fires;
    unsigned long untilFire;
    unsigned long passed;
};

struct AdvanceCase {
    std::string name;
    unsigned long delay;
    unsigned long repeat;
    std::vector<Step> steps;
};

TEST_F(TimerTest, AdvancesAndFiresOncePerUpdate) {
    const std::vector<AdvanceCase> cases = {
        {"one-shot", 100, 0, {{40, 0, 60, 40}, {40, 0, 20, 80}, {40, 1, 0, 0}, {100, 1, 0, 0}}},
        {"due exactly", 100, 0, {{60, 0, 40, 60}, {40, 1, 0, 0}}},
        {"overshoot dropped", 100, 50, {{500, 1, 50, 0}, {49, 1, 1, 49}, {1, 2, 50, 0}}},
        {"delay then repeat", 30, 50, {{30, 1, 50, 0}, {30, 1, 20, 30}, {20, 2, 50, 0}}},
        {"zero update", 10, 0, {{0, 0, 10, 0}, {10, 1, 0, 0}}},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Probe probe;
        probe.start(c.delay, c.repeat);
        for (const Step& step : c.steps) {
            TimerBase::onUpdate(step.elapsed);
            EXPECT_EQ(probe.fires, step.fires);
            EXPECT_EQ(probe.getTimeUntilFire(), step.untilFire);
            // A timer counts as active exactly while it still has time until its next fire.
            EXPECT_EQ(probe.isActive(), step.untilFire != 0);
            EXPECT_EQ(probe.getTimePassed(), step.passed);
        }
    }
}

TEST_F(TimerTest, StartAndStop) {
    Probe probe;
    probe.start(0, 50);
    // A zero delay on a timer that is not running neither starts nor lists it.
    EXPECT_FALSE(probe.isActive());
    EXPECT_EQ(TimerBase::TimerManager::instance().size(), 0u);

    probe.start(100, 20);
    TimerBase::onUpdate(30);
    // A zero delay only clears the time passed; the running timer keeps its course.
    probe.start(0, 70);
    EXPECT_EQ(probe.getTimePassed(), 0u);
    EXPECT_EQ(probe.getTimeUntilFire(), 70u);
    EXPECT_EQ(probe.getRepeatDelay(), 20u);

    // Starting a running, paused timer sets it going again without listing it twice.
    probe.pause();
    probe.start(40);
    EXPECT_FALSE(probe.isPaused());
    // A start with a delay only also sets the repeat to 0.
    EXPECT_EQ(probe.getRepeatDelay(), 0u);
    EXPECT_EQ(TimerBase::TimerManager::instance().size(), 1u);

    probe.pause();
    probe.stop();
    // Stopping clears the timer's own pause as well; the second stop does nothing.
    EXPECT_FALSE(probe.isActive());
    EXPECT_FALSE(probe.isPaused());
    probe.stop();
    TimerBase::onUpdate(1000);
    EXPECT_EQ(probe.fires, 0);
}

TEST_F(TimerTest, OwnAndGlobalPausesNest) {
    Probe probe;
    Probe idle;
    idle.pause();
    TimerBase::setPause(true);
    // idle was never started, so neither its own pause nor the shared one marks it paused.
    EXPECT_FALSE(idle.isPaused()) << "only active timers pause";
    TimerBase::setPause(false);

    probe.start(100);
    probe.pause();
    TimerBase::setPause(true);
    TimerBase::onUpdate(50);
    TimerBase::setPause(false);
    // With both pauses on, no time passes; lifting the shared pause still leaves the timer's own
    // pause in force.
    TimerBase::onUpdate(50);
    EXPECT_TRUE(probe.isPaused());
    EXPECT_EQ(probe.getTimePassed(), 0u);
    EXPECT_EQ(probe.getTimeUntilFire(), 100u);

    probe.resume();
    TimerBase::onUpdate(50);
    EXPECT_EQ(probe.getTimePassed(), 50u);
    // Resuming a timer that is not paused does nothing.
    probe.resume();
    EXPECT_FALSE(probe.isPaused());

    probe.pause();
    TimerBase::setPause(true);
    // The test expects a resume with true to let the timer run while the shared pause is still on.
    probe.resume(true);
    TimerBase::onUpdate(50);
    EXPECT_EQ(probe.fires, 1);
}

// Records which of its timers called back, in order.
struct Recorder {
    std::vector<Game::Timer<Recorder>*> calls;
    void fired(Game::Timer<Recorder>* timer) { calls.push_back(timer); }
};

TEST_F(TimerTest, FiresMostRecentlyStartedFirstAndPassesItself) {
    Recorder recorder;
    Game::Timer<Recorder> a(&recorder, &Recorder::fired);
    Game::Timer<Recorder> b(&recorder, &Recorder::fired);
    Game::Timer<Recorder> c(&recorder, &Recorder::fired);
    a.start(10);
    b.start(10);
    c.start(10);
    TimerBase::onUpdate(10);
    // Started a, b, c and fired c, b, a: the most recently started goes first.
    EXPECT_EQ(recorder.calls, (std::vector<Game::Timer<Recorder>*>{&c, &b, &a}));
}

TEST_F(TimerTest, RestartedFromItsOwnFireRunsFromTheNewDelayNextUpdate) {
    for (const unsigned long repeat : {0ul, 10ul}) {
        SCOPED_TRACE(repeat);
        Probe probe;
        const std::function<void(int)> restart = [&](int) {
            if (probe.fires == 1) {
                // Restarting from inside its own fire gives a fresh delay of 30 counted from the
                // next update and drops the repeat, so after the second fire the timer is
                // inactive.
                probe.start(30);
            }
        };
        probe.hook = &restart;
        probe.start(10, repeat);
        TimerBase::onUpdate(10);
        EXPECT_EQ(probe.getTimeUntilFire(), 30u);
        EXPECT_EQ(probe.getTimePassed(), 0u);
        TimerBase::onUpdate(29);
        EXPECT_EQ(probe.fires, 1);
        TimerBase::onUpdate(1);
        EXPECT_EQ(probe.fires, 2);
        EXPECT_FALSE(probe.isActive());
    }
}

// Four timers, due together, are walked 3, 2, 1, 0; when 2 fires it changes the list.
struct ListCase {
    std::string name;
    unsigned long repeat;
    std::function<void(std::array<std::unique_ptr<Probe>, 4>&)> action;
    std::vector<int> log;
};

TEST_F(TimerTest, FireMayStopOrDeleteAnyTimer) {
    using Timers = std::array<std::unique_ptr<Probe>, 4>;
    const std::vector<ListCase> cases = {
        {"deletes itself", 0, [](Timers& t) { t[2].reset(); }, {3, 2, 1, 0}},
        {"deletes itself, repeating", 10, [](Timers& t) { t[2].reset(); }, {3, 2, 1, 0}},
        {"deletes the next", 0, [](Timers& t) { t[1].reset(); }, {3, 2, 0}},
        {"deletes the next, repeating", 10, [](Timers& t) { t[1].reset(); }, {3, 2, 0}},
        {"stops the next", 10, [](Timers& t) { t[1]->stop(); }, {3, 2, 0}},
        {"deletes all others",
         10,
         [](Timers& t) {
             t[0].reset();
             t[1].reset();
             t[3].reset();
         },
         {3, 2}},
        {"stops and deletes itself",
         10,
         [](Timers& t) {
             t[2]->stop();
             t[2].reset();
         },
         {3, 2, 1, 0}},
        // Back in at the front, where this update's walk does not go again.
        {"stops and restarts the next",
         10,
         [](Timers& t) {
             t[1]->stop();
             t[1]->start(10);
         },
         {3, 2, 0}},
        {"restarts an earlier one", 10, [](Timers& t) { t[3]->start(10); }, {3, 2, 1, 0}},
        {"updates again", 10, [](Timers&) { TimerBase::onUpdate(10); }, {3, 2, 1, 0}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> log;
        Timers timers;
        const std::function<void(int)> hook = [&](int id) {
            // Two log entries mean 3 and then 2 have just fired in the first walk, so the action
            // runs once only.
            if (id == 2 && log.size() == 2) {
                c.action(timers);
            }
        };
        for (int id = 0; id < 4; ++id) {
            timers[id] = std::make_unique<Probe>(id, &log);
            timers[id]->hook = &hook;
            timers[id]->start(10, c.repeat);
        }
        TimerBase::onUpdate(10);
        EXPECT_EQ(log, c.log);

        // The list is whole: every timer still listed fires on the next period.
        std::size_t listed = 0;
        for (const auto& timer : timers) {
            // Counts the timers that still exist and are active; the manager's list must match,
            // and each of them must fire on the next period.
            listed += timer && timer->isActive() ? 1 : 0;
        }
        EXPECT_EQ(TimerBase::TimerManager::instance().size(), listed);
        log.clear();
        TimerBase::onUpdate(10);
        EXPECT_EQ(log.size(), listed);
    }
}

TEST_F(TimerTest, TimersStartedDuringAnUpdateWaitForTheNext) {
    Probe started;
    Probe starter;
    const std::function<void(int)> startOther = [&](int) { started.start(5); };
    starter.hook = &startOther;
    starter.start(10);
    // started was started during this walk and is not moved by it, not even by the 100 already
    // counted.
    TimerBase::onUpdate(100);
    EXPECT_EQ(started.fires, 0);
    EXPECT_EQ(started.getTimeUntilFire(), 5u);
    EXPECT_EQ(started.getTimePassed(), 0u);
    TimerBase::onUpdate(5);
    EXPECT_EQ(started.fires, 1);
}

TEST_F(TimerTest, AThrowingFireLeavesTheManagerUsable) {
    Probe thrower(1);
    Probe other(2);
    const std::function<void(int)> raise = [](int) { throw std::runtime_error("fire"); };
    thrower.hook = &raise;
    other.start(10);
    // thrower is started last, so it is walked first and its throw comes before other's turn.
    thrower.start(10);
    // The walk ends at the throw, so the other timer misses this update.
    EXPECT_THROW(TimerBase::onUpdate(10), std::runtime_error);
    TimerBase::onUpdate(10);
    // The manager still walks its list after the throw, and other fires on the next update.
    EXPECT_EQ(other.fires, 1);
}

TEST_F(TimerTest, FlagTimerRaisesItsFlagUntilReset) {
    Game::FlagTimer timer;
    EXPECT_FALSE(timer.isFired());
    // With a repeat of 10 the flag rises again after reset; the final stop empties the list for
    // the fixture.
    timer.start(10, 10);
    TimerBase::onUpdate(10);
    EXPECT_TRUE(timer.isFired());
    timer.reset();
    EXPECT_FALSE(timer.isFired());
    TimerBase::onUpdate(10);
    EXPECT_TRUE(timer.isFired());
    timer.stop();
}

// Notes each event it gets together with whether the timer's flag was up by then.
class Listener : public EVT::I_EventConsumer {
public:
    explicit Listener(const Game::EventTimer& timer) : m_timer(timer) {}
    // Takes itself off the bus before it is destroyed, so the bus keeps no pointer to it.
    ~Listener() override { EVT::EventBus::instance().removeConsumer(this); }

    void handleEvent(EVT::I_Event* event) override {
        // Records the flag as it is when the event arrives; the expected true shows the flag is up
        // before the event is sent.
        received.emplace_back(event->type, m_timer.isFired());
    }

    std::vector<std::pair<int, bool>> received;

private:
    const Game::EventTimer& m_timer;
};

TEST_F(TimerTest, EventTimerRaisesItsTypeOnTheBus) {
    const int first = EVT::FIRST_GAME_TYPE;
    const int second = EVT::FIRST_GAME_TYPE + 1;
    Game::EventTimer timer(first);
    Listener listener(timer);
    EVT::EventBus::instance().addConsumer(first, &listener);
    EVT::EventBus::instance().addConsumer(second, &listener);

    timer.start(10);
    TimerBase::onUpdate(10);
    EXPECT_TRUE(timer.isFired());
    timer.reset();
    // The new type applies to the next fire, so the second event carries second.
    timer.setEventType(second);
    EXPECT_EQ(timer.getEventType(), second);
    timer.start(10);
    TimerBase::onUpdate(10);
    EXPECT_EQ(listener.received,
              (std::vector<std::pair<int, bool>>{{first, true}, {second, true}}));
}

// A manager of one's own keeps its timers apart: the shared updates and pauses do not move
// them, its own updates move nothing else, and a timer leaves it when stopped or destroyed.
TEST_F(TimerTest, AManagerOfItsOwnKeepsItsTimersApart) {
    TimerBase::TimerManager own;
    Probe mine(own, 1);
    Probe shared(2);
    Game::FlagTimer flag(own);
    mine.start(10, 10);
    shared.start(10);
    flag.start(25);
    // mine and flag are in own; shared is in the shared list.
    EXPECT_EQ(own.size(), 2u);
    EXPECT_EQ(TimerBase::TimerManager::instance().size(), 1u);

    TimerBase::setPause(true);
    // own.update ignores the shared pause, so mine fires while shared does not.
    own.update(10);
    EXPECT_EQ(mine.fires, 1);
    EXPECT_EQ(shared.fires, 0);
    TimerBase::setPause(false);
    // The shared update of 30 does not move mine.
    TimerBase::onUpdate(30);
    EXPECT_EQ(mine.fires, 1);
    EXPECT_EQ(shared.fires, 1);
    // mine is due 10 after its first fire, so 15 fires it again; flag reaches 10 + 15 = 25, fires,
    // and being one-shot leaves the list, leaving 1.
    own.update(15);
    EXPECT_EQ(mine.fires, 2);
    EXPECT_TRUE(flag.isFired());
    EXPECT_EQ(own.size(), 1u);
    {
        // brief is destroyed without a stop, and the count of 0 after mine stops shows it has left
        // own's list.
        Probe brief(own, 3);
        brief.start(5);
        EXPECT_EQ(own.size(), 2u);
    }
    mine.stop();
    EXPECT_EQ(own.size(), 0u);
}

} // namespace
