/*
 * Checks the mouse-button set mapping. LMB is bit 1, RMB bit 2 and MMB bit 4, and names join in
 * that order with plus signs. Unknown text reads as 65535, and out-of-range sets write INVALID.
 */
#include "Devices/MouseStrings.h"
#include "EVT/Event_Mouse.h"

#include <gtest/gtest.h>

namespace {

TEST(MouseStrings, ButtonSetsAreNamedBothWays) {
    const Devices::NameMapping& buttons = Devices::MouseStrings::instance().btnMapping();
    const char* const names[] = {"NONE", "LMB",     "RMB",     "LMB+RMB",
                                 "MMB",  "LMB+MMB", "RMB+MMB", "LMB+RMB+MMB"};
    for (int set = 0; set < 8; ++set) {
        EXPECT_EQ(buttons.toText(set), names[set]);
        EXPECT_EQ(buttons.toValue(names[set]), set);
    }
    EXPECT_EQ(buttons.toValue("MMB"), EVT::Event_Mouse::BUTTON_MIDDLE);
}

TEST(MouseStrings, UnknownButtonsAreInvalid) {
    const Devices::NameMapping& buttons = Devices::MouseStrings::instance().btnMapping();
    // Order and case both matter: RMB+LMB and lmb fail, and even the text INVALID reads as 65535.
    for (const char* text : {"RMB+LMB", "lmb", "LEFT", "INVALID", ""}) {
        EXPECT_EQ(buttons.toValue(text), 65535) << text;
    }
    EXPECT_EQ(buttons.toText(8), "INVALID");
    EXPECT_EQ(buttons.toText(65535), "INVALID");
}

} // namespace
