#pragma once

#include "EVT/I_EventConsumer.h"

namespace Devices {

// The last known state of up to four joypads, fed by "JOYPAD" events.
class Joypad : public EVT::I_EventConsumer {
public:
    // Bit set of eight.
    enum JPadFlag : int {
        JP_NONE = 0,
        JP_UP = 1,
        JP_DOWN = 2,
        JP_LEFT = 4,
        JP_RIGHT = 8,
        JP_BUTTON1 = 16,
        JP_BUTTON2 = 32,
        JP_BUTTON3 = 64,
        JP_BUTTON4 = 128
    };

    static constexpr int NUM_PADS = 4;
    static constexpr int NUM_BUTTONS = 4;

    // Subscribes to "JOYPAD".
    Joypad();
    Joypad(const Joypad&) = delete;
    Joypad& operator=(const Joypad&) = delete;
    ~Joypad() override;

    // Events for pads other than 0 to 3 are ignored.
    void handleEvent(EVT::I_Event* event) override;

    // The JPadFlag set of the pad, 0 for a pad that does not exist. A negative y counts as up.
    virtual int getPadInfo(int pad) const;

private:
    struct PadInfo {
        int x = 0;
        int y = 0;
        bool buttons[NUM_BUTTONS] = {false, false, false, false};
    };

    PadInfo m_pads[NUM_PADS];
};

} // namespace Devices
