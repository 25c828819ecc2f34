/*
 * Stores each pad's axes and buttons from joypad events, and turns one pad's stored state into a
 * flag set when asked. handleEvent writes the state that getPadInfo later reads. The constructor
 * subscribes to the bus and the destructor unsubscribes from every type.
 */
#include "Devices/Joypad.h"

#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Joypad.h"

namespace Devices {

// The loop in handleEvent copies NUM_BUTTONS entries from the event's array, so that array must be
// at least this long.
static_assert(Joypad::NUM_BUTTONS == EVT::Event_Joypad::NUM_BUTTONS);

Joypad::Joypad() {
    EVT::EventBus::instance().addConsumer(EVT::ET_JOYPAD, this);
}

Joypad::~Joypad() {
    EVT::EventBus::instance().removeConsumer(this);
}

void Joypad::handleEvent(EVT::I_Event* event) {
    // A bare event of this type carries no pad state.
    const auto* joypad = dynamic_cast<EVT::Event_Joypad*>(event);
    if (event->type != EVT::ET_JOYPAD || !joypad || joypad->joypad < 0 ||
        joypad->joypad >= NUM_PADS) {
        return;
    }
    PadInfo& pad = m_pads[joypad->joypad];
    pad.x = joypad->x;
    pad.y = joypad->y;
    for (int i = 0; i < NUM_BUTTONS; ++i) {
        pad.buttons[i] = joypad->buttons[i];
    }
}

int Joypad::getPadInfo(int pad) const {
    if (pad < 0 || pad >= NUM_PADS) {
        // An out-of-range pad number gives the empty set instead of reading past m_pads.
        return JP_NONE;
    }
    const PadInfo& info = m_pads[pad];
    int flags = JP_NONE;
    // Up is +1, as the window application delivers it and the input handler reads it.
    if (info.y > 0) {
        flags |= JP_UP;
    }
    if (info.y < 0) {
        flags |= JP_DOWN;
    }
    if (info.x < 0) {
        flags |= JP_LEFT;
    }
    if (info.x > 0) {
        flags |= JP_RIGHT;
    }
    // Button i sets bit 16 << i. For example, y = 1, x = -1 and button 0 down give 1 | 4 | 16 =
    // 21.
    static const int l_buttons[NUM_BUTTONS] = {JP_BUTTON1, JP_BUTTON2, JP_BUTTON3, JP_BUTTON4};
    for (int i = 0; i < NUM_BUTTONS; ++i) {
        if (info.buttons[i]) {
            flags |= l_buttons[i];
        }
    }
    return flags;
}

} // namespace Devices
