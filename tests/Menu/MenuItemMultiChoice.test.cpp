/*
 * Checks the multi-choice menu item with table-driven cases. Each case builds an item that reports
 * to a Recorder and moves it one option forward with select or back with prevOption, with or
 * without wrapping. It then sends a keypress and compares the selected index, its text and the
 * recorded callbacks. A second test checks that a start index outside the options is pulled to the
 * nearest valid one and that construction reports nothing.
 */
#include "Menu/MenuItemMultiChoice.h"
#include "MenuTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MenuTest::Calls;
using MenuTest::Recorder;
using Options = std::vector<std::string>;
using MultiChoice = Menu::MenuItemMultiChoice<Recorder>;

TEST(MenuItemMultiChoice, StepsThroughItsOptionsAndReportsOnlyChanges) {
    const Options three{"EASY", "NORMAL", "HARD"};
    struct Case {
        Options options;
        int start;
        bool forward;
        bool wrap;
        int expected;
        bool reported;
    };
    const Case cases[] = {
        {three, 2, true, false, 2, false}, // at the last option without wrap: no callback
        {three, 2, true, true, 0, true},
        {three, 1, true, false, 2, true},
        {three, 0, false, false, 0, false},
        {three, 0, false, true, 2, true},
        {three, 2, false, false, 1, true},
        {{"ONLY"}, 0, true, true, 0, false}, // wrapping onto itself is no change
        {{}, 0, true, true, 0, false},
        {{}, 0, false, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.options.size() << " options, start " << c.start
                     << (c.forward ? " forward" : " back") << (c.wrap ? " wrap" : ""));
        Recorder recorder;
        // The constructor takes the name, item id 7, a callback that pairs the recorder with its
        // member function, the options and the start index.
        MultiChoice item("Difficulty", 7, {&recorder, &Recorder::choice}, c.options, c.start);
        if (c.forward) {
            item.select(3, c.wrap);
        } else {
            item.prevOption(3, c.wrap);
        }
        // The keypress must neither move the choice nor report, so the expected calls come only
        // from the one step.
        item.keypress(3, 'x');
        EXPECT_EQ(item.getSelectedIndex(), c.expected);
        // With no options the index stays 0 and the text is expected empty, so options[expected]
        // is never read out of range.
        const std::string text = c.options.empty() ? "" : c.options[c.expected];
        EXPECT_EQ(item.getOptionText(), text);
        // A report carries the value 3 given to select or prevOption, item id 7, the new index and
        // its text; e.g. start 2 forward with wrap records {3, 7, 0, "EASY"}.
        const Calls expected = c.reported ? Calls{{3, 7, c.expected, text}} : Calls{};
        EXPECT_EQ(recorder.calls, expected);
    }
}

// The option text is looked up by the selected index, so a bad start must not reach it.
TEST(MenuItemMultiChoice, AStartOutsideTheOptionsIsPulledToTheNearestOption) {
    struct Case {
        Options options;
        int start;
        int expected;
        std::string text;
    };
    const Case cases[] = {
        {{"OFF", "ON"}, -3, 0, "OFF"},
        {{"OFF", "ON"}, 9, 1, "ON"},
        {{}, 4, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Recorder recorder;
        MultiChoice item("Sound", 6, {&recorder, &Recorder::choice}, c.options, c.start);
        EXPECT_EQ(item.getSelectedIndex(), c.expected);
        EXPECT_EQ(item.getOptionText(), c.text);
        EXPECT_TRUE(recorder.calls.empty());
    }
}

} // namespace
