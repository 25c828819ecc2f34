#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// The mouse moved (button 0) or a button (1 left, 2 right, 4 middle) changed, in window pixels.
class Event_Mouse : public I_Event {
public:
    static constexpr int BUTTON_NONE = 0;
    static constexpr int BUTTON_LEFT = 1;
    static constexpr int BUTTON_RIGHT = 2;
    static constexpr int BUTTON_MIDDLE = 4;

    Event_Mouse(int type, int x, int y, int button, bool pressed)
        : I_Event(type), x(x), y(y), button(button), pressed(pressed) {}
    Event_Mouse* clone() const override { return new Event_Mouse(*this); }

    int x;
    int y;
    int button;
    bool pressed;
};

} // namespace EVT
