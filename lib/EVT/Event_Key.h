#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// A key went down or up. The window application delivers these codes and the input layouts
// name them: printable characters are their own codes (letters in lower case); the special keys
// live in the unprintable ranges.
class Event_Key : public I_Event {
public:
    enum KeyCode : unsigned char {
        KEY_NONE = 0,
        // Named for layouts only: no key event carries these two.
        KEY_SHIFT = 1,
        KEY_ALT = 2,
        KEY_LEFT = 4,
        KEY_RIGHT = 5,
        KEY_UP = 6,
        KEY_DOWN = 7,
        KEY_HOME = 8,
        KEY_END = 9,
        KEY_INSERT = 10,
        KEY_PAGE_UP = 11,
        KEY_PAGE_DOWN = 12,
        KEY_RETURN = 13,
        KEY_ESC = 27,
        KEY_SPACE = 32,
        KEY_DQUOTE = 34,
        // ASCII's delete, which terminals send for backspace.
        KEY_BACKSPACE = 127,
        KEY_KP0 = 128,
        KEY_KP1 = 129,
        KEY_KP2 = 130,
        KEY_KP3 = 131,
        KEY_KP4 = 132,
        KEY_KP5 = 133,
        KEY_KP6 = 134,
        KEY_KP7 = 135,
        KEY_KP8 = 136,
        KEY_KP9 = 137,
        KEY_KP_DIVIDE = 138,
        KEY_KP_MULTIPLY = 139,
        KEY_KP_SUBTRACT = 140,
        KEY_KP_ADD = 141,
        KEY_KP_DECIMAL = 142,
        KEY_KP_EQUAL = 143,
        KEY_KP_ENTER = 144
    };

    // Bit set.
    enum Modifiers : int { MOD_NONE = 0, MOD_SHIFT = 1, MOD_ALT = 2, MOD_CONTROL = 4 };

    Event_Key(int type, char key, bool pressed, int modifiers)
        : I_Event(type), key(key), pressed(pressed), modifiers(modifiers) {}
    Event_Key* clone() const override { return new Event_Key(*this); }

    char key;
    bool pressed;
    int modifiers;
};

} // namespace EVT
