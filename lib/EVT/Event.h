#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// An event that carries nothing but its type ("SHUTDOWN", "RENDER", "PAUSE", ...).
class Event : public I_Event {
public:
    explicit Event(int type) : I_Event(type) {}
    Event* clone() const override { return new Event(*this); }
};

} // namespace EVT
