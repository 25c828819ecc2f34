#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// The state of one joystick: direction as -1, 0 or 1 per axis (up is +1) and four buttons.
class Event_Joypad : public I_Event {
public:
    static constexpr int NUM_BUTTONS = 4;

    Event_Joypad(int type, int joypad, int x, int y, const bool (&buttons)[NUM_BUTTONS])
        : I_Event(type), joypad(joypad), x(x), y(y) {
        for (int i = 0; i < NUM_BUTTONS; ++i) {
            this->buttons[i] = buttons[i];
        }
    }
    Event_Joypad(int type, int joypad, int x, int y) : I_Event(type), joypad(joypad), x(x), y(y) {}
    Event_Joypad* clone() const override { return new Event_Joypad(*this); }

    int joypad;
    int x;
    int y;
    bool buttons[NUM_BUTTONS] = {false, false, false, false};
};

} // namespace EVT
