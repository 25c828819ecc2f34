#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// The window's size in pixels (both at least 1).
class Event_Screen : public I_Event {
public:
    Event_Screen(int type, int width, int height) : I_Event(type), width(width), height(height) {}
    Event_Screen* clone() const override { return new Event_Screen(*this); }

    int width;
    int height;
};

} // namespace EVT
