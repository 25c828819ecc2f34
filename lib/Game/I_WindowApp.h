#pragma once

#include <utility>
#include <vector>

namespace Game {

// The window and its main loop.
class I_WindowApp {
public:
    using Size = std::pair<int, int>;

    I_WindowApp(unsigned long clearColor, bool clearWindow)
        : m_clearColor(clearColor), m_clearWindow(clearWindow) {}
    virtual ~I_WindowApp() = default;

    // Sets up input handling once the window is open; false when that fails.
    virtual bool initWindowApp(int* argc, char** argv) = 0;
    // The main loop; returns when the run is over.
    virtual void run() = 0;
    // The window sizes the display offers, ascending by width, then height.
    virtual void getAllowedSizes(std::vector<Size>& sizes) = 0;
    virtual void setSize(const Size& size) = 0;
    // Whether the window covers a whole monitor.
    virtual bool isFullscreen() const { return false; }
    // The largest window whose frame fits where the desktop lets windows go (panels left
    // out, room for the title bar); {0, 0} when that is not known.
    virtual Size getLargestWindow() const { return {0, 0}; }
    virtual void showWindow() = 0;
    // Clears colour and depth with a colour given as 0xRRGGBBAA.
    virtual void clearWindow(unsigned long color) = 0;
    virtual void setClearColor(unsigned long color) { m_clearColor = color; }
    virtual void setClearWindow(bool clear) { m_clearWindow = clear; }
    // Frames per second the main loop draws at most; 0 for no limit, the default.
    virtual void setFrameRateLimit(int framesPerSecond) { m_frameRateLimit = framesPerSecond; }
    virtual int getFrameRateLimit() const { return m_frameRateLimit; }

protected:
    unsigned long m_clearColor;
    bool m_clearWindow;
    int m_frameRateLimit = 0;
};

} // namespace Game
