/*
 * Tests the text forms of input triggers and actions. TriggerId::fromText turns "KIND:detail" text
 * into a trigger, returns whether the kind and shape were understood, and writes what was wrong
 * into an optional string. A text it accepts can still carry problems; unknown parts are then
 * filled with 0 or 65535. toText must give back a canonical text unchanged, and operator== looks
 * only at the fields the trigger's kind uses. ActionId::fromText splits an event name from the
 * string after its first colon.
 */
#include "Input/TriggerId.h"
#include "Devices/Joypad.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Key.h"
#include "Input/ActionId.h"

#include <gtest/gtest.h>

namespace {

using Devices::Joypad;
using Input::ActionId;
using Input::TriggerId;

// One fromText case; expected is compared only when parses is true, since a refused text leaves
// nothing defined to check.
struct TextCase {
    const char* text;
    bool parses;
    TriggerId expected;
    // What fromText says is wrong; empty for a sound text.
    const char* problem;
};

TEST(TriggerId, TextForms) {
    const int upLeft = Joypad::JP_UP | Joypad::JP_LEFT;
    // The suffix fromText appends to every unknown-kind message; the check below adds it, so the
    // cases give only the leading words.
    const char* const kinds = " (KEY, MOUSE, DWELL, ENTERLEAVE or JPAD)";
    // Kind names are case sensitive ("key:a" is refused). Several problems are joined by "; ", as
    // in "KEY:BAD SPCE", which yields key 0 and modifiers 65535. A joypad text takes one flag name
    // or three, never two or four.
    const TextCase cases[] = {
        {"KEY:a", true, TriggerId::forKey('a', 0), ""},
        {"KEY: \tESC\r\n", true, TriggerId(EVT::Event_Key::KEY_ESC, 0), ""},
        {"KEY:CTRL a", true, TriggerId::forKey('a', 4), ""},
        {"KEY:NOSUCHKEY", true, TriggerId::forKey(0, 0), "unknown key \"NOSUCHKEY\""},
        {"KEY:BAD a", true, TriggerId::forKey('a', 65535), "unknown key modifiers \"BAD\""},
        {"KEY:PAGE UP", true, TriggerId(EVT::Event_Key::KEY_UP, 65535),
         "unknown key modifiers \"PAGE\""},
        {"KEY:BAD SPCE", true, TriggerId::forKey(0, 65535),
         "unknown key modifiers \"BAD\"; unknown key \"SPCE\""},
        {"KEY:", true, TriggerId::forKey(0, 0), "unknown key \"\""},
        {"MOUSE:LMB", true, TriggerId(1), ""},
        {"MOUSE:MMB", true, TriggerId(4), ""},
        {"MOUSE:WHEEL", true, TriggerId(65535), "unknown mouse button \"WHEEL\""},
        {"DWELL", true, TriggerId(TriggerId::DWELL), ""},
        {"DWELL:whatever", true, TriggerId(TriggerId::DWELL), ""},
        {"ENTERLEAVE", true, TriggerId(TriggerId::ENTERLEAVE), ""},
        {"JPAD:UP", true, TriggerId(Joypad::JP_UP, 0, 0), ""},
        {"JPAD:B1 UP+LF UP+LF", true, TriggerId(Joypad::JP_BUTTON1, upLeft, upLeft), ""},
        {"JPAD:B1 NONE NONE", true, TriggerId(Joypad::JP_BUTTON1, 0, 0), ""},
        {"JPAD:NOPE", true, TriggerId(0, 0, 0), "unknown joypad flags \"NOPE\""},
        {"JPAD:B1 LF+UP UP", true, TriggerId(Joypad::JP_BUTTON1, 0, Joypad::JP_UP),
         "unknown joypad flags \"LF+UP\""},
        {"JPAD:UP DN", false, {}, "a joypad trigger takes one or three flag names, not 2"},
        {"JPAD:UP DN LF RT", false, {}, "a joypad trigger takes one or three flag names, not 4"},
        {"SHAKE:UP", false, {}, "unknown kind \"SHAKE\""},
        {"", false, {}, "no trigger kind is given"},
        {"key:a", false, {}, "unknown kind \"key\""},
    };
    for (const TextCase& tc : cases) {
        SCOPED_TRACE(tc.text);
        TriggerId parsed;
        // Starting from "left over" proves fromText always overwrites the string, down to empty
        // for a sound text.
        std::string problem = "left over";
        ASSERT_EQ(TriggerId::fromText(tc.text, parsed, &problem), tc.parses);
        const std::string expected = tc.problem;
        EXPECT_EQ(problem, expected.starts_with("unknown kind") ? expected + kinds : expected);
        if (!tc.parses) {
            continue;
        }
        // Every getter is compared, including those of other kinds, which must read 0 on both
        // sides.
        EXPECT_EQ(parsed.getType(), tc.expected.getType());
        EXPECT_EQ(parsed.getKey(), tc.expected.getKey());
        EXPECT_EQ(parsed.getKeymods(), tc.expected.getKeymods());
        EXPECT_EQ(parsed.getMouseButton(), tc.expected.getMouseButton());
        EXPECT_EQ(parsed.getJPadFlag(), tc.expected.getJPadFlag());
        EXPECT_EQ(parsed.getJPadOtherFlags(), tc.expected.getJPadOtherFlags());
        EXPECT_EQ(parsed.getJPadFlagMask(), tc.expected.getJPadFlagMask());
    }
}

// Only canonical texts are listed: each must come back character for character from toText.
TEST(TriggerId, TextRoundTrips) {
    for (const char* text : {"KEY:a", "KEY:CTRL a", "KEY:ESC", "MOUSE:RMB", "DWELL", "ENTERLEAVE",
                             "JPAD:UP", "JPAD:B1 UP+LF UP"}) {
        TriggerId parsed;
        ASSERT_TRUE(TriggerId::fromText(text, parsed)) << text;
        EXPECT_EQ(parsed.toText(), text);
    }
}

// Times set with setTimes take no part in equality.
TEST(TriggerId, EqualityComparesOnlyWhatTheKindUses) {
    TriggerId timed = TriggerId::forKey('a');
    timed.setTimes(1, 2, 3, 4);
    EXPECT_TRUE(timed == TriggerId::forKey('a', 0));
    EXPECT_FALSE(TriggerId::forKey('a', 0) == TriggerId::forKey('b', 0));
    // Key input always arrives with modifier set 0.
    EXPECT_FALSE(TriggerId::forKey('a', 4) == TriggerId::forKey('a', 0));
    EXPECT_FALSE(TriggerId(1) == TriggerId(2));
    EXPECT_FALSE(TriggerId(1) == TriggerId(TriggerId::DWELL));
    EXPECT_TRUE(TriggerId(TriggerId::DWELL) == TriggerId(TriggerId::DWELL));
    // Getters of another kind read 0.
    EXPECT_EQ(TriggerId(1).getKey(), 0);
    EXPECT_EQ(TriggerId::forKey('a', 0).getMouseButton(), 0);

    // Joypad: same flag, and this.other & in.mask == this.mask & in.other.
    const int up = Joypad::JP_UP;
    const int b1 = Joypad::JP_BUTTON1;
    // Worked rule: the left other-flags 0 & right mask (up|b1) is 0, and the left mask 0 & right
    // other-flags (up|b1) is 0, so the two are equal.
    EXPECT_TRUE(TriggerId(up, 0, 0) == TriggerId(up, up | b1, up | b1));
    // Mask b1 and other-flags 0: only while b1 is not down.
    TriggerId upWithoutB1(up, 0, b1);
    // other-flags 0 & mask up is 0, and mask b1 & other-flags up is 0, so they are equal.
    EXPECT_TRUE(upWithoutB1 == TriggerId(up, up, up));
    // mask b1 & other-flags (up|b1) is b1, not 0, so they differ.
    EXPECT_FALSE(upWithoutB1 == TriggerId(up, up | b1, up | b1));
    // Different flags never match, whatever the masks.
    EXPECT_FALSE(TriggerId(up, 0, 0) == TriggerId(b1, b1, b1));
}

// Text before the first colon picks the event id and the rest becomes the string, spaces and later
// colons included. Without a colon, the string is the whole text; an unknown name gives id 0.
TEST(ActionId, TextForms) {
    struct Case {
        const char* text;
        int id;
        const char* string;
    } cases[] = {
        {"MENU_SELECT", EVT::ET_MENU_SELECT, "MENU_SELECT"},
        {"AREA_GOTO:PLAY", EVT::ET_AREA_GOTO, "PLAY"},
        {"AREA_GOTO: two words :x", EVT::ET_AREA_GOTO, " two words :x"},
        {"NO_SUCH_EVENT", 0, "NO_SUCH_EVENT"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        ActionId action = ActionId::fromText(c.text);
        EXPECT_EQ(action.getId(), c.id) << c.text;
        EXPECT_EQ(action.getString(), c.string) << c.text;
    }
    EXPECT_EQ(ActionId::fromText("AREA_GOTO:PLAY").toText(), "AREA_GOTO:PLAY");
    EXPECT_EQ(ActionId::fromText("MENU_SELECT").toText(), "MENU_SELECT");
}

} // namespace
