/*
 * Checks the joypad flag-set name mapping in both directions. Combined flags are written as names
 * joined by plus signs in bit order, and unknown text reads as 0 while 0 or out-of-range sets
 * write as NONE.
 */
#include "Devices/JoypadStrings.h"
#include "Devices/Joypad.h"

#include <gtest/gtest.h>

namespace {

using Devices::Joypad;

TEST(JoypadStrings, FlagSetsAreNamedInBitOrder) {
    const Devices::NameMapping& flags = Devices::JoypadStrings::instance().jpadMapping();
    const struct {
        int flags;
        const char* name;
    } cases[] = {{Joypad::JP_UP, "UP"},
                 {Joypad::JP_UP | Joypad::JP_DOWN, "UP+DN"},
                 {Joypad::JP_UP | Joypad::JP_LEFT, "UP+LF"},
                 {Joypad::JP_RIGHT, "RT"},
                 {Joypad::JP_BUTTON1 | Joypad::JP_BUTTON2, "B1+B2"},
                 {Joypad::JP_LEFT | Joypad::JP_BUTTON3, "LF+B3"},
                 {Joypad::JP_BUTTON4, "B4"},
                 {255, "UP+DN+LF+RT+B1+B2+B3+B4"}};
    for (const auto& c : cases) {
        EXPECT_EQ(flags.toText(c.flags), c.name) << c.flags;
        EXPECT_EQ(flags.toValue(c.name), c.flags) << c.name;
    }
    // Sets 1 to 255 cover every mix of the eight flags, and each must read back from its own text.
    for (int set = 1; set < 256; ++set) {
        EXPECT_EQ(flags.toValue(flags.toText(set)), set);
    }
}

TEST(JoypadStrings, OtherTextsAndValuesAreNone) {
    const Devices::NameMapping& flags = Devices::JoypadStrings::instance().jpadMapping();
    // Order matters: DN+UP holds the same flags as UP+DN but still reads as 0.
    for (const char* text : {"DN+UP", "UP+", "up", "NONE", "DOWN", ""}) {
        EXPECT_EQ(flags.toValue(text), 0) << text;
    }
    EXPECT_EQ(flags.toText(0), "NONE");
    EXPECT_EQ(flags.toText(256), "NONE");
}

} // namespace
