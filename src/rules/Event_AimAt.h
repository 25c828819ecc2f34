#pragma once

#include "EVT/I_Event.h"
#include "MathStuff/Vector3.h"
#include "rules/MyEventType.h"

#include <algorithm>

namespace Tarvel {

// The mouse position in window pixels, with x of aimSlopes the barrel's slope on the screen
// and y the slope from the barrel tip to the mouse.
class Event_AimAt final : public EVT::I_Event {
public:
    // How far out of the window the pointer is followed, in pixels either way; further out it
    // is taken as there, so no distance between two positions can overflow.
    static constexpr int MAX_POINTER = 1000000;

    Event_AimAt(int screenX, int screenY, const MathStuff::Vector3<float>& aimSlopes)
        : EVT::I_Event(ET_AIM_AT), screenX(std::clamp(screenX, -MAX_POINTER, MAX_POINTER)),
          screenY(std::clamp(screenY, -MAX_POINTER, MAX_POINTER)), aimSlopes(aimSlopes) {}
    Event_AimAt* clone() const override { return new Event_AimAt(*this); }

    int screenX;
    int screenY;
    MathStuff::Vector3<float> aimSlopes;
};

} // namespace Tarvel
