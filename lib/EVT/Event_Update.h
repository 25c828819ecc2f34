#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// One pass of the main loop; elapsed is the time since the previous pass in milliseconds.
class Event_Update : public I_Event {
public:
    Event_Update(int type, long elapsed) : I_Event(type), elapsed(elapsed) {}
    Event_Update* clone() const override { return new Event_Update(*this); }

    long elapsed;
};

} // namespace EVT
