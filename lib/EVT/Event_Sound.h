#pragma once

#include "EVT/EventWithString.h"

#include <string>

namespace EVT {

// Starts (play) or stops a named sound effect. A gain or pitch of 0 percent means the effect's
// configured value.
class Event_Sound : public EventWithString {
public:
    Event_Sound(int type, std::string name, bool play, int gain = 0, int pitch = 0)
        : EventWithString(type, std::move(name)), play(play), gain(gain), pitch(pitch) {}
    Event_Sound* clone() const override { return new Event_Sound(*this); }

    bool play;
    int gain;
    int pitch;
};

} // namespace EVT
