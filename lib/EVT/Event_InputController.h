#pragma once

#include "EVT/I_Event.h"

#include <string>

namespace EVT {

// Raised by input controllers: a name and a number that they fill in.
class Event_InputController : public I_Event {
public:
    Event_InputController(int type, std::string text, int value)
        : I_Event(type), text(std::move(text)), value(value) {}
    Event_InputController* clone() const override { return new Event_InputController(*this); }

    std::string text;
    int value;
};

} // namespace EVT
