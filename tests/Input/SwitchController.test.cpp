/*
 * Tests the switch controller directly. A parameterized script drives one key switch through
 * presses, releases, elapsed time and a release of everything, and checks the actions that each
 * step produces. Each switch has four delays: first press, repeat press, hold and repeat hold.
 * Further tests cover dwell switches, enter/leave switches, the reset when an area is entered,
 * matching triggers by area, and numbering switches from one.
 */
#include "Input/SwitchController.h"
#include "Input/ScreenArea.h"
#include "Input/Switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Input::ActionId;
using Input::ScreenArea;
using Input::Switch;
using Input::SwitchController;
using Input::TriggerId;

// One step of a script: a key going down or up, time passing, or every switch let go, and the
// actions the step must produce (their texts joined by blanks).
struct Step {
    // DOWN and UP only change the key's state, and their expected text stays empty; actions come
    // from UPDATE and RELEASE_ALL.
    enum Op { DOWN, UP, UPDATE, RELEASE_ALL } op;
    long msecs;
    std::string expected;
};

Step down() {
    return {Step::DOWN, 0, ""};
}
Step up() {
    return {Step::UP, 0, ""};
}
Step update(long msecs, std::string expected = "") {
    return {Step::UPDATE, msecs, std::move(expected)};
}
Step releaseAll(std::string expected) {
    return {Step::RELEASE_ALL, 0, std::move(expected)};
}

// Joins the action texts with single blanks, so an empty list gives an empty string.
std::string texts(const SwitchController::ActionList& actions) {
    std::string out;
    for (const ActionId& action : actions) {
        out += (out.empty() ? "" : " ") + action.getString();
    }
    return out;
}

// The delays are set on the trigger; the four actions have fixed ids 101..104 and texts that name
// their role.
Switch makeSwitch(const std::string& area, TriggerId trigger, int first, int repeat, int hold,
                  int repeatHold) {
    trigger.setTimes(first, repeat, hold, repeatHold);
    return Switch(area, trigger, ActionId(101, "press"), ActionId(102, "release"),
                  ActionId(103, "hold"), ActionId(104, "holdrel"));
}

struct TimingCase {
    const char* name;
    int delays[4];
    std::vector<Step> steps;
};

class SwitchTiming : public testing::TestWithParam<TimingCase> {};

// enteredArea starts the switch from a fresh state. Clearing the list before every step makes each
// expectation cover only what that step produced.
TEST_P(SwitchTiming, KeyScriptGivesActionsInOrder) {
    const TimingCase& tc = GetParam();
    ScreenArea area("A");
    SwitchController switches;
    switches.addSwitch(makeSwitch("A", TriggerId::forKey('x'), tc.delays[0], tc.delays[1],
                                  tc.delays[2], tc.delays[3]));
    SwitchController::ActionList actions;
    switches.enteredArea(actions, &area);
    for (size_t i = 0; i < tc.steps.size(); ++i) {
        const Step& step = tc.steps[i];
        actions.clear();
        if (step.op == Step::UPDATE) {
            switches.timePassed(actions, &area, step.msecs);
        } else if (step.op == Step::RELEASE_ALL) {
            switches.releaseAll(actions);
        } else {
            switches.triggerArea(actions, &area, TriggerId::forKey('x'), step.op == Step::DOWN);
        }
        EXPECT_EQ(texts(actions), step.expected) << "step " << i;
    }
}

// repeatPress repeats the press every 250 while the key is held, and the 100 after that is too
// short for another. In holdAndRepeatHold, hold fires 500 after the press, and then holdrel and
// hold alternate every 200 while held. Letting go after a hold gives holdrel, not release.
INSTANTIATE_TEST_SUITE_P(
    Delays, SwitchTiming,
    testing::Values(
        TimingCase{"tap", {0, 0, 0, 0}, {down(), update(1, "press"), up(), update(1, "release")}},
        TimingCase{"repeatPress",
                   {0, 250, 0, 0},
                   {down(), update(1, "press"), update(250, "press"), update(100), up(),
                    update(1, "release"), update(1000)}},
        TimingCase{"holdAndRepeatHold",
                   {0, 0, 500, 200},
                   {down(), update(1, "press"), update(500, "hold"), update(200, "holdrel"),
                    update(200, "hold"), up(), update(1, "holdrel"), update(1000)}},
        // An overshoot fires once, however large.
        TimingCase{"overshoot",
                   {0, 0, 100, 0},
                   {down(), update(1000, "press"), update(1000, "hold"), update(1000), up(),
                    update(1, "holdrel")}},
        // A key let go after its hold must stay quiet, even with a repeat press set.
        TimingCase{"releaseAfterHoldEndsTheCycle",
                   {0, 250, 500, 0},
                   {down(), update(1, "press"), update(500, "hold"), up(), update(1, "holdrel"),
                    update(250), update(500), update(1000)}},
        // A tap that went down and up between two updates still counts: press, then release.
        TimingCase{"tapBetweenUpdates",
                   {0, 0, 0, 0},
                   {down(), up(), update(1, "press"), update(1, "release"), update(1000)}},
        // Neither its hold nor its repeat starts: the key is already up.
        TimingCase{"tapBetweenUpdatesWithHoldAndRepeat",
                   {0, 250, 500, 200},
                   {down(), up(), update(1000, "press"), update(1000, "release"), update(1000)}},
        // Down again before the update: one press for the key that is now down.
        TimingCase{
            "tapAndDownAgainBetweenUpdates",
            {0, 0, 0, 0},
            {down(), up(), down(), update(1, "press"), update(1000), up(), update(1, "release")}},
        // Letting go of everything ends what the press started, once, and stops every countdown.
        TimingCase{"releaseAllAfterPress",
                   {0, 250, 0, 0},
                   {down(), update(1, "press"), releaseAll("release"), update(1000), up(),
                    releaseAll("")}},
        TimingCase{
            "releaseAllWhileHeld",
            {0, 0, 500, 200},
            {down(), update(1, "press"), update(500, "hold"), releaseAll("holdrel"), update(1000)}},
        TimingCase{"releaseAllBeforeTheReleaseFired",
                   {0, 0, 0, 0},
                   {down(), update(1, "press"), up(), releaseAll("release"), update(1000)}},
        TimingCase{"releaseAllBeforeThePressFired",
                   {0, 0, 500, 0},
                   {down(), releaseAll(""), update(1000)}}),
    [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

// The first switch's delays are 300, 0, 100, 100. Updates of 100 give nothing at 100 and 200 and a
// press at 300, then hold and holdrel alternate every 100. The second switch's first delay is 0
// and it fires nothing in all eight updates.
TEST(SwitchController, DwellCyclesWhileTheAreaStaysAndNeverFiresWithoutFirstPress) {
    ScreenArea area("A");
    SwitchController switches;
    switches.addSwitch(makeSwitch("A", TriggerId(TriggerId::DWELL), 300, 0, 100, 100));
    switches.addSwitch(makeSwitch("A", TriggerId(TriggerId::DWELL), 0, 0, 0, 0));
    SwitchController::ActionList actions;
    switches.enteredArea(actions, &area);
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        actions.clear();
        switches.timePassed(actions, &area, 100);
        seen.push_back(texts(actions));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "press", "hold", "holdrel", "hold", "holdrel",
                                              "hold"}));
}

// An ENTERLEAVE switch fires its press on entering and its release on leaving, straight away and
// without any time passing.
TEST(SwitchController, EnterLeaveActionsAndCountdownResetOnEntering) {
    ScreenArea a("A");
    ScreenArea b("B");
    SwitchController switches;
    switches.addSwitch(makeSwitch("A", TriggerId(TriggerId::ENTERLEAVE), 0, 0, 0, 0));
    switches.addSwitch(makeSwitch("B", TriggerId::forKey('x'), 0, 0, 0, 0));
    SwitchController::ActionList actions;
    switches.enteredArea(actions, &a);
    switches.leftArea(actions, &a);
    EXPECT_EQ(texts(actions), "press release");

    // A key down in B is forgotten when any area is entered.
    actions.clear();
    switches.triggerArea(actions, &b, TriggerId::forKey('x'), true);
    // Entering any area clears countdowns that have started, so the press on B's key never fires.
    switches.enteredArea(actions, &b);
    switches.timePassed(actions, &b, 1);
    EXPECT_EQ(texts(actions), "");
}

// Only switch 1 has both area A and trigger x. Its countdown shows 1 before any time passes, while
// the others stay at 0 and nothing fires yet.
TEST(SwitchController, OnlyMatchingTriggersOfTheAreaStart) {
    ScreenArea a("A");
    SwitchController switches;
    switches.addSwitch(makeSwitch("A", TriggerId::forKey('x'), 0, 0, 0, 0));
    switches.addSwitch(makeSwitch("B", TriggerId::forKey('x'), 0, 0, 0, 0));
    switches.addSwitch(makeSwitch("A", TriggerId::forKey('y'), 0, 0, 0, 0));
    SwitchController::ActionList actions;
    switches.triggerArea(actions, &a, TriggerId::forKey('x'), true);
    EXPECT_EQ(switches.getSwitch(1)->getTimeUntilPress(), 1);
    EXPECT_EQ(switches.getSwitch(2)->getTimeUntilPress(), 0);
    EXPECT_EQ(switches.getSwitch(3)->getTimeUntilPress(), 0);
    EXPECT_TRUE(actions.empty());
}

// Numbers start at 1, and 0 or a number past the end gives nullptr or false. Deleting switch 1
// moves B's switch down to number 1.
TEST(SwitchController, SwitchesAreNumberedFromOne) {
    SwitchController switches;
    EXPECT_EQ(switches.addSwitch(makeSwitch("A", TriggerId::forKey('a'), 0, 0, 0, 0)), 1);
    EXPECT_EQ(switches.addSwitch(makeSwitch("B", TriggerId::forKey('b'), 0, 0, 0, 0)), 2);
    EXPECT_EQ(switches.getSwitch(0), nullptr);
    EXPECT_EQ(switches.getSwitch(3), nullptr);
    EXPECT_FALSE(switches.deleteSwitch(0));
    EXPECT_FALSE(switches.deleteSwitch(3));
    EXPECT_TRUE(switches.deleteSwitch(1));
    ASSERT_NE(switches.getSwitch(1), nullptr);
    EXPECT_EQ(switches.getSwitch(1)->getTriggerAreaId(), "B");

    SwitchController::SwitchList found;
    ScreenArea b("B");
    // getSwitches reports whether any switch of that area has that trigger kind.
    EXPECT_TRUE(switches.getSwitches(found, &b, TriggerId::KEY));
    EXPECT_FALSE(switches.getSwitches(found, &b, TriggerId::MOUSE));
    switches.clearSwitches();
    EXPECT_EQ(switches.getSwitch(1), nullptr);
}

} // namespace
