#pragma once

#include "EVT/Event_Joypad.h"
#include "EVT/I_EventConsumer.h"
#include "Game/I_WindowApp.h"
#include "Render/I_SwapControl.h"

#include <string>
#include <vector>

struct GLFWvidmode;
struct GLFWwindow;

namespace Game {

class FramePacer;

class GLFWApp;

// The one window application; null before it is built and after it is gone.
extern GLFWApp* g_app;
// Set by "SHUTDOWN": the main loop ends after the pass in which it was set.
extern bool g_exitApp;
// Whether the window has the focus; the mouse callbacks post only while it is set.
extern bool g_mouseAtv;

// Orders window sizes by width, then height.
bool ltWidthHeightPair(const I_WindowApp::Size& a, const I_WindowApp::Size& b);

// Replaces `sizes` with the distinct sizes of the first 1000 video modes, ascending.
void sizesOfModes(const GLFWvidmode* modes, int count, std::vector<I_WindowApp::Size>& sizes);

// GLFW callbacks. They turn what happens to the window into events on the bus.
void KeyFunc(GLFWwindow* window, int key, int scancode, int action, int mods);
// A typed character ("CHAR"), whatever keys made it.
void CharFunc(GLFWwindow* window, unsigned int codePoint);
void MouseButtonFunc(GLFWwindow* window, int button, int action, int mods);
void MouseMotionFunc(GLFWwindow* window, double x, double y);
void ReshapeFunc(GLFWwindow* window, int width, int height);
void WindowCloseFunc(GLFWwindow* window);

// A "JOYPAD" event from one joystick's raw state. Axes are truncated, so only full deflection
// counts, and y is flipped so that up is +1; missing axes read 0 and missing buttons read up.
EVT::Event_Joypad joypadEvent(int joypad, const float* axes, int axisCount,
                              const unsigned char* buttons, int buttonCount);

// The OpenGL window over GLFW, its main loop, and the source of the window's events.
class GLFWApp : public I_WindowApp, public EVT::I_EventConsumer, public Render::I_SwapControl {
public:
    // Opens the window (a size of 0 counts as 1) and raises the first "SCREEN". A second
    // instance, or a window that cannot be opened, ends the program with the fatal report.
    GLFWApp(const std::string& title, int width, int height, bool fullscreen,
            unsigned long clearColor, bool clearWindow, int* argc, char** argv);
    GLFWApp(const GLFWApp&) = delete;
    GLFWApp& operator=(const GLFWApp&) = delete;
    ~GLFWApp() override;

    bool initWindowApp(int* argc, char** argv) override;
    void run() override;
    void getAllowedSizes(std::vector<Size>& sizes) override;
    void setSize(const Size& size) override;
    bool isFullscreen() const override;
    Size getLargestWindow() const override;
    void showWindow() override;
    void clearWindow(unsigned long color) override;
    void handleEvent(EVT::I_Event* event) override;
    // On the window's context, which is current from construction on.
    void setSwapInterval(int interval) override;
    // With a swap interval that really waits for the display, the display paces the loop
    // instead. May change while the loop runs.
    void setFrameRateLimit(int framesPerSecond) override;

    GLFWwindow* getWindow() const { return m_window; }

    // Stencil bits of the windows opened from now on; 0, the default, for none. Only
    // diagnostics that count in the stencil buffer ask for one.
    static void setStencilBits(int bits) { s_stencilBits = bits; }

private:
    static constexpr int MAX_JOYSTICKS = 16;

    void raiseJoypads();
    void setMouse(int warpX, int warpY, int cursorMode);
    // The display's refresh rate; 0 when unknown.
    int refreshRate() const;
    // Lets the window's events in until the time (GLFW time, in seconds), sleeping between
    // them.
    void waitUntil(double time);

    GLFWwindow* m_window = nullptr;
    // GLFW time of the previous "UPDATE", in seconds.
    double m_lastCount = 0.0;
    // Joysticks found on the first pass; later ones are not looked for.
    bool m_joysticksScanned = false;
    int m_joysticks[MAX_JOYSTICKS] = {};
    int m_joystickCount = 0;
    static inline int s_stencilBits = 0;
    // While run() runs.
    FramePacer* m_pacer = nullptr;
    int m_swapInterval = 0;
};

} // namespace Game
