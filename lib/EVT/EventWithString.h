/*
 * Carries one text alongside the type. clone copies both, which lets the bus queue a copy of the
 * event.
 */
#pragma once

#include "EVT/I_Event.h"

#include <string>

namespace EVT {

// An event that names something.
class EventWithString : public I_Event {
public:
    EventWithString(int type, std::string text) : I_Event(type), m_text(std::move(text)) {}
    EventWithString* clone() const override { return new EventWithString(*this); }

    const std::string& getString() const { return m_text; }

private:
    std::string m_text;
};

} // namespace EVT
