#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// The mouse moved (no button) or a button changed, in window pixels.
class Event_Mouse : public I_Event {
public:
    // Bit set, so the buttons held down fit in one int.
    enum Button : int { BUTTON_NONE = 0, BUTTON_LEFT = 1, BUTTON_RIGHT = 2, BUTTON_MIDDLE = 4 };

    Event_Mouse(int type, int x, int y, int button, bool pressed)
        : I_Event(type), x(x), y(y), button(button), pressed(pressed) {}
    Event_Mouse* clone() const override { return new Event_Mouse(*this); }

    int x;
    int y;
    int button;
    bool pressed;
};

} // namespace EVT
