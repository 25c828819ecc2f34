/*
 * Builds the key-name and modifier-name tables once, when the singleton is constructed. Every code
 * from 0 to 255 first gets a name of its own, either its character or its hex text. The special
 * keys are then added over them, so their word names become the written ones. Last, the eight
 * combinations of the shift, alt and ctrl bits are named.
 */
#include "Devices/KeyboardStrings.h"

#include "EVT/Event_Key.h"

#include <cstdio>

namespace Devices {

namespace {

// Printable in the C locale, whatever locale the program runs in.
bool isPrintable(int code) {
    // Only 0x20 (space) through 0x7e count, so 0x7f and every byte above it are named in hex.
    return code >= 0x20 && code <= 0x7e;
}

} // namespace

KeyboardStrings::KeyboardStrings()
    : m_keys(EVT::Event_Key::KEY_NONE, ""), m_mods(INVALID_MODIFIERS, "INVALID") {
    for (int code = 0; code < 256; ++code) {
        if (isPrintable(code)) {
            // A printable code is named by its own character; for example, 65 becomes "A".
            m_keys.add(code, std::string(1, static_cast<char>(code)));
        } else {
            // "%#x" writes 0 without its prefix, so code 0 is named "0" and that text goes to
            // the digit key when the digits are added.
            char hex[8];
            // Other codes get hex text: 27 gives "0x1b" and 200 gives "0xc8". Eight bytes hold the
            // longest text, "0xff", with room for its terminator.
            std::snprintf(hex, sizeof(hex), "%#x", static_cast<unsigned>(code));
            m_keys.add(code, hex);
        }
    }

    // Added after the single characters so that these become the written names, while " ",
    // "\"" and "0x1b" style texts still read back.
    static const struct {
        int code;
        const char* name;
    } l_special[] = {{EVT::Event_Key::KEY_SPACE, "SPACE"},
                     {EVT::Event_Key::KEY_DQUOTE, "DQUOTE"},
                     {EVT::Event_Key::KEY_SHIFT, "SHIFT"},
                     {EVT::Event_Key::KEY_ALT, "ALT"},
                     {EVT::Event_Key::KEY_LEFT, "LEFT"},
                     {EVT::Event_Key::KEY_RIGHT, "RIGHT"},
                     {EVT::Event_Key::KEY_UP, "UP"},
                     {EVT::Event_Key::KEY_DOWN, "DOWN"},
                     {EVT::Event_Key::KEY_HOME, "HOME"},
                     {EVT::Event_Key::KEY_END, "END"},
                     {EVT::Event_Key::KEY_INSERT, "INSERT"},
                     {EVT::Event_Key::KEY_PAGE_UP, "PAGE UP"},
                     {EVT::Event_Key::KEY_PAGE_DOWN, "PAGE DN"},
                     {EVT::Event_Key::KEY_ESC, "ESC"},
                     {EVT::Event_Key::KEY_RETURN, "RETURN"},
                     {EVT::Event_Key::KEY_BACKSPACE, "BACKSPACE"},
                     {EVT::Event_Key::KEY_KP0, "KP0"},
                     {EVT::Event_Key::KEY_KP1, "KP1"},
                     {EVT::Event_Key::KEY_KP2, "KP2"},
                     {EVT::Event_Key::KEY_KP3, "KP3"},
                     {EVT::Event_Key::KEY_KP4, "KP4"},
                     {EVT::Event_Key::KEY_KP5, "KP5"},
                     {EVT::Event_Key::KEY_KP6, "KP6"},
                     {EVT::Event_Key::KEY_KP7, "KP7"},
                     {EVT::Event_Key::KEY_KP8, "KP8"},
                     {EVT::Event_Key::KEY_KP9, "KP9"},
                     {EVT::Event_Key::KEY_KP_DIVIDE, "KP/"},
                     {EVT::Event_Key::KEY_KP_MULTIPLY, "KP*"},
                     {EVT::Event_Key::KEY_KP_SUBTRACT, "KP-"},
                     {EVT::Event_Key::KEY_KP_ADD, "KP+"},
                     {EVT::Event_Key::KEY_KP_DECIMAL, "KP."},
                     {EVT::Event_Key::KEY_KP_EQUAL, "KP="},
                     {EVT::Event_Key::KEY_KP_ENTER, "KP RET"}};
    for (const auto& key : l_special) {
        m_keys.add(key.code, key.name);
    }

    static const char* const l_mods[] = {"NONE", "SHIFT",      "ALT",      "ALT+SHIFT",
                                         "CTRL", "CTRL+SHIFT", "CTRL+ALT", "CTRL+ALT+SHIFT"};
    // The index is the modifier bit set: bit 0 is shift, bit 1 alt and bit 2 ctrl, so 5 reads
    // "CTRL+SHIFT". A set of 8 or above has no entry, so toText gives "INVALID" for it.
    for (int mods = 0; mods < 8; ++mods) {
        m_mods.add(mods, l_mods[mods]);
    }
}

} // namespace Devices
