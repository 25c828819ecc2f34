#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// A key went down or up. Modifier bits: 0 shift, 1 alt, 2 control.
class Event_Key : public I_Event {
public:
    static constexpr int MOD_SHIFT = 1;
    static constexpr int MOD_ALT = 2;
    static constexpr int MOD_CONTROL = 4;

    Event_Key(int type, char key, bool pressed, int modifiers)
        : I_Event(type), key(key), pressed(pressed), modifiers(modifiers) {}
    Event_Key* clone() const override { return new Event_Key(*this); }

    char key;
    bool pressed;
    int modifiers;
};

} // namespace EVT
