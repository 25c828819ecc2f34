#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// A character typed, as the keyboard layout, shift and dead keys made it: one Unicode code
// point, printable (the window application passes no control characters). A key that types a
// character also gives its "KEY" events; text input reads the character from here and only
// the keys that type nothing (Return, Backspace, ...) from those.
class Event_Char : public I_Event {
public:
    Event_Char(int type, char32_t codePoint) : I_Event(type), codePoint(codePoint) {}
    Event_Char* clone() const override { return new Event_Char(*this); }

    char32_t codePoint;
};

} // namespace EVT
