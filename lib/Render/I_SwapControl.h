#pragma once

namespace Render {

// How often the window shows a finished frame: 1 waits for the display's refresh, 0 does not.
// The window application owns the swap, so it implements this for the render controller.
class I_SwapControl {
public:
    virtual ~I_SwapControl() = default;

    virtual void setSwapInterval(int interval) = 0;
};

} // namespace Render
