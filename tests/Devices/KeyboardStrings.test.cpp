/*
 * Checks the key-code name mapping and the modifier-set mapping. Printable characters are named by
 * themselves, special keys by words such as SPACE or KP RET, and other codes by unpadded lowercase
 * hex. Older names still read back to their codes, and unknown text reads as 0. Modifier sets join
 * CTRL, ALT and SHIFT in that order and use 65535 for unknown text.
 */
#include "Devices/KeyboardStrings.h"
#include "EVT/Event_Key.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using EVT::Event_Key;

TEST(KeyboardStrings, KeysAreWrittenByTheirNamesAndReadBack) {
    const Devices::NameMapping& keys = Devices::KeyboardStrings::instance().keyMapping();
    const struct {
        int code;
        const char* name;
    } cases[] = {{'a', "a"},
                 {'Z', "Z"},
                 {'~', "~"},
                 {Event_Key::KEY_SPACE, "SPACE"},
                 {Event_Key::KEY_DQUOTE, "DQUOTE"},
                 {Event_Key::KEY_SHIFT, "SHIFT"},
                 {Event_Key::KEY_ALT, "ALT"},
                 {3, "0x3"}, // unprintable codes are unpadded hex
                 {Event_Key::KEY_LEFT, "LEFT"},
                 {Event_Key::KEY_DOWN, "DOWN"},
                 {Event_Key::KEY_INSERT, "INSERT"},
                 {Event_Key::KEY_PAGE_UP, "PAGE UP"},
                 {Event_Key::KEY_PAGE_DOWN, "PAGE DN"},
                 {Event_Key::KEY_RETURN, "RETURN"},
                 {Event_Key::KEY_ESC, "ESC"},
                 {Event_Key::KEY_BACKSPACE, "BACKSPACE"},
                 {Event_Key::KEY_KP0, "KP0"},
                 {Event_Key::KEY_KP9, "KP9"},
                 {Event_Key::KEY_KP_DIVIDE, "KP/"},
                 {Event_Key::KEY_KP_ADD, "KP+"},
                 {Event_Key::KEY_KP_EQUAL, "KP="},
                 {Event_Key::KEY_KP_ENTER, "KP RET"},
                 {145, "0x91"},
                 {255, "0xff"}};
    // Each case must hold both ways, so a name in this table is also the one the mapping writes.
    for (const auto& c : cases) {
        EXPECT_EQ(keys.toText(c.code), c.name) << c.code;
        EXPECT_EQ(keys.toValue(c.name), c.code) << c.name;
    }
}

TEST(KeyboardStrings, EarlierNamesOfRenamedKeysStillRead) {
    const Devices::NameMapping& keys = Devices::KeyboardStrings::instance().keyMapping();
    const struct {
        const char* text;
        int code;
    } cases[] = {
        {" ", 32},     {"\"", 34}, {"0x1b", 27}, {"0xd", 13}, {"0x80", 128},
        {"0x90", 144}, {"0x1", 1}, {"0", '0'}}; // code 0 is written "0", which names the digit key
    // toText no longer writes these texts, yet toValue still maps them to their codes.
    for (const auto& c : cases) {
        EXPECT_EQ(keys.toValue(c.text), c.code) << c.text;
    }
    // Code 0 writes as 0, but that text reads back as the digit key, so code 0 does not
    // round-trip.
    EXPECT_EQ(keys.toText(0), "0");
}

TEST(KeyboardStrings, UnknownKeyNamesReadAsZero) {
    const Devices::NameMapping& keys = Devices::KeyboardStrings::instance().keyMapping();
    // Printable codes have no hex name; names are case-sensitive; hex is never padded.
    for (const char* text :
         {"0x20", "0x61", "esc", "Space", "0x01", "0x0", "", "PAGE_UP", "KP10"}) {
        // Zero is both the miss value and a code, so the result alone does not tell a miss from
        // code 0.
        EXPECT_EQ(keys.toValue(text), 0) << text;
    }
    // Codes outside 0 to 255 write as an empty text rather than as hex.
    EXPECT_EQ(keys.toText(256), "");
    EXPECT_EQ(keys.toText(-1), "");
}

TEST(KeyboardStrings, EveryCodeButZeroHasANameOfItsOwn) {
    const Devices::NameMapping& keys = Devices::KeyboardStrings::instance().keyMapping();
    std::set<std::string> names;
    // Starting at 1 skips code 0, whose text reads back as the digit key. With 255 distinct names,
    // no two codes share a text.
    for (int code = 1; code < 256; ++code) {
        const std::string& name = keys.toText(code);
        EXPECT_EQ(keys.toValue(name), code) << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 255u);
}

TEST(KeyboardStrings, ModifierSetsAreNamedBothWays) {
    const Devices::NameMapping& mods = Devices::KeyboardStrings::instance().modMapping();
    const char* const names[] = {"NONE", "SHIFT",      "ALT",      "ALT+SHIFT",
                                 "CTRL", "CTRL+SHIFT", "CTRL+ALT", "CTRL+ALT+SHIFT"};
    // SHIFT is bit 1, ALT bit 2 and CTRL bit 4, and names list CTRL, ALT, SHIFT in that order. For
    // example, set 5 is CTRL+SHIFT and set 3 is ALT+SHIFT.
    for (int set = 0; set < 8; ++set) {
        EXPECT_EQ(mods.toText(set), names[set]);
        EXPECT_EQ(mods.toValue(names[set]), set);
    }
    EXPECT_EQ(Event_Key::MOD_SHIFT | Event_Key::MOD_ALT | Event_Key::MOD_CONTROL, 7);
    // Unlike key names, failed modifier reads give 65535 and out-of-range sets write INVALID.
    for (const char* text : {"SHIFT+ALT", "shift", "CTRL+", ""}) {
        EXPECT_EQ(mods.toValue(text), 65535) << text;
    }
    EXPECT_EQ(mods.toText(8), "INVALID");
}

} // namespace
