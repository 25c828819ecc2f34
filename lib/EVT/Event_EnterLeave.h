#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// Whether the window has the input focus.
class Event_EnterLeave : public I_Event {
public:
    Event_EnterLeave(int type, bool active) : I_Event(type), active(active) {}
    Event_EnterLeave* clone() const override { return new Event_EnterLeave(*this); }

    bool active;
};

} // namespace EVT
