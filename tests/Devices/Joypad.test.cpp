/*
 * Drives a Joypad through the event bus and reads back each pad's flag set with getPadInfo.
 * raisePad builds a joypad event on the stack and raises it for immediate delivery. The tests
 * cover how directions and buttons become flag bits, that each pad's state is kept apart, that
 * unknown pads and events without pad state change nothing, and that a destroyed joypad stops
 * receiving events.
 */
#include "Devices/Joypad.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Joypad.h"

#include <gtest/gtest.h>

namespace {

using Devices::Joypad;

// Passing false delivers at once, so the stack event is still alive while the joypad reads it.
void raisePad(int pad, int x, int y, const bool (&buttons)[4]) {
    EVT::Event_Joypad event(EVT::ET_JOYPAD, pad, x, y, buttons);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

TEST(Joypad, PadInfoIsTheFlagSetOfTheLastState) {
    Joypad joypad;
    EXPECT_EQ(joypad.getPadInfo(0), 0);
    const struct {
        int x;
        int y;
        bool buttons[4];
        int flags;
    } cases[] = {
        {0, 0, {false, false, false, false}, 0},
        {0, 1, {false, false, false, false}, Joypad::JP_UP},
        {0, -1, {false, false, false, false}, Joypad::JP_DOWN},
        {-1, 0, {false, false, false, false}, Joypad::JP_LEFT},
        {1, 0, {false, false, false, false}, Joypad::JP_RIGHT},
        {-3, 7, {true, false, false, true}, 1 | 4 | 16 | 128},
        {1, -1, {true, true, true, true}, 2 | 8 | 16 | 32 | 64 | 128},
        {0, 0, {false, true, true, false}, Joypad::JP_BUTTON2 | Joypad::JP_BUTTON3},
    };
    // Each raise replaces the pad's whole state, so the last case gives only B2 and B3. The
    // expected values give up as 1, down as 2, left as 4, right as 8 and buttons 1 to 4 as 16 to
    // 128, and (-3, 7) reads as left and up, like the unit values.
    for (const auto& c : cases) {
        raisePad(3, c.x, c.y, c.buttons);
        EXPECT_EQ(joypad.getPadInfo(3), c.flags) << c.x << ", " << c.y;
    }
}

TEST(Joypad, PadsAreKeptApartAndUnknownPadsIgnored) {
    Joypad joypad;
    raisePad(0, 1, 0, {true, false, false, false});
    raisePad(2, 0, -1, {false, false, false, false});
    // The checks below show that these pad numbers leave pads 0 to 3 untouched and read back as 0
    // themselves.
    for (int pad : {4, -1, 100}) {
        raisePad(pad, -1, -1, {true, true, true, true});
    }
    EVT::EventBus::instance().raiseEvent(EVT::ET_JOYPAD, false); // no pad state at all
    EXPECT_EQ(joypad.getPadInfo(0), Joypad::JP_RIGHT | Joypad::JP_BUTTON1);
    EXPECT_EQ(joypad.getPadInfo(1), 0);
    EXPECT_EQ(joypad.getPadInfo(2), Joypad::JP_DOWN);
    EXPECT_EQ(joypad.getPadInfo(3), 0);
    EXPECT_EQ(joypad.getPadInfo(4), 0);
    EXPECT_EQ(joypad.getPadInfo(-1), 0);
}

// Passes only if the destroyed joypad has unsubscribed; otherwise the bus would call into a dead
// object.
TEST(Joypad, StopsListeningWhenDestroyed) {
    { Joypad joypad; }
    raisePad(0, 1, 1, {true, true, true, true});
}

} // namespace
