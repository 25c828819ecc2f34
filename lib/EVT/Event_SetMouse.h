#pragma once

#include "EVT/I_Event.h"

namespace EVT {

// Asks the window to warp the mouse (-1 = no warp) and to show (1) or hide and capture (2) it.
class Event_SetMouse : public I_Event {
public:
    static constexpr int NO_WARP = -1;
    static constexpr int CURSOR_SHOW = 1;
    static constexpr int CURSOR_CAPTURE = 2;

    Event_SetMouse(int type, int warpX, int warpY, int cursorMode)
        : I_Event(type), m_warpX(warpX), m_warpY(warpY), m_cursorMode(cursorMode) {}
    Event_SetMouse* clone() const override { return new Event_SetMouse(*this); }

    int getWarpX() const { return m_warpX; }
    int getWarpY() const { return m_warpY; }
    int getCursorMode() const { return m_cursorMode; }

private:
    int m_warpX;
    int m_warpY;
    int m_cursorMode;
};

} // namespace EVT
