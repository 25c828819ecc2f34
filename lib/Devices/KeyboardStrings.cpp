#include "Devices/KeyboardStrings.h"

#include "Devices/Keyboard.h"

#include <cstdio>

namespace Devices {

namespace {

// Printable in the C locale, whatever locale the program runs in.
bool isPrintable(int code) {
    return code >= 0x20 && code <= 0x7e;
}

} // namespace

KeyboardStrings::KeyboardStrings()
    : m_keys(Keyboard::KEY_NONE, ""), m_mods(INVALID_MODIFIERS, "INVALID") {
    for (int code = 0; code < 256; ++code) {
        if (isPrintable(code)) {
            m_keys.add(code, std::string(1, static_cast<char>(code)));
        } else {
            // "%#x" writes 0 without its prefix, so code 0 is named "0" and that text goes to
            // the digit key when the digits are added.
            char hex[8];
            std::snprintf(hex, sizeof(hex), "%#x", static_cast<unsigned>(code));
            m_keys.add(code, hex);
        }
    }

    // Added after the single characters so that these become the written names, while " ",
    // "\"" and "0x1b" style texts still read back.
    static const struct {
        int code;
        const char* name;
    } l_special[] = {{Keyboard::KEY_SPACE, "SPACE"},
                     {Keyboard::KEY_DQUOTE, "DQUOTE"},
                     {Keyboard::KEY_SHIFT, "SHIFT"},
                     {Keyboard::KEY_ALT, "ALT"},
                     {Keyboard::KEY_LEFT, "LEFT"},
                     {Keyboard::KEY_RIGHT, "RIGHT"},
                     {Keyboard::KEY_UP, "UP"},
                     {Keyboard::KEY_DOWN, "DOWN"},
                     {Keyboard::KEY_HOME, "HOME"},
                     {Keyboard::KEY_END, "END"},
                     {Keyboard::KEY_INSERT, "INSERT"},
                     {Keyboard::KEY_PAGE_UP, "PAGE UP"},
                     {Keyboard::KEY_PAGE_DOWN, "PAGE DN"},
                     {Keyboard::KEY_ESC, "ESC"},
                     {Keyboard::KEY_RETURN, "RETURN"},
                     {Keyboard::KEY_KP0, "KP0"},
                     {Keyboard::KEY_KP1, "KP1"},
                     {Keyboard::KEY_KP2, "KP2"},
                     {Keyboard::KEY_KP3, "KP3"},
                     {Keyboard::KEY_KP4, "KP4"},
                     {Keyboard::KEY_KP5, "KP5"},
                     {Keyboard::KEY_KP6, "KP6"},
                     {Keyboard::KEY_KP7, "KP7"},
                     {Keyboard::KEY_KP8, "KP8"},
                     {Keyboard::KEY_KP9, "KP9"},
                     {Keyboard::KEY_KP_DIVIDE, "KP/"},
                     {Keyboard::KEY_KP_MULTIPLY, "KP*"},
                     {Keyboard::KEY_KP_SUBTRACT, "KP-"},
                     {Keyboard::KEY_KP_ADD, "KP+"},
                     {Keyboard::KEY_KP_DECIMAL, "KP."},
                     {Keyboard::KEY_KP_EQUAL, "KP="},
                     {Keyboard::KEY_KP_ENTER, "KP RET"}};
    for (const auto& key : l_special) {
        m_keys.add(key.code, key.name);
    }

    static const char* const l_mods[] = {"NONE", "SHIFT",      "ALT",      "ALT+SHIFT",
                                         "CTRL", "CTRL+SHIFT", "CTRL+ALT", "CTRL+ALT+SHIFT"};
    for (int mods = 0; mods < 8; ++mods) {
        m_mods.add(mods, l_mods[mods]);
    }
}

} // namespace Devices
