#include "Game/GLFWApp/GLFWApp.h"

#include "EVT/Event.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Char.h"
#include "EVT/Event_EnterLeave.h"
#include "EVT/Event_Key.h"
#include "EVT/Event_Mouse.h"
#include "EVT/Event_Screen.h"
#include "EVT/Event_SetMouse.h"
#include "EVT/Event_Update.h"
#include "Game/FramePacer.h"
#include "Game/FrameTrace.h"
#include "Game/StopSignals.h"
#include "Util/Fatal.h"
#include "Util/Utf8.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Game {

GLFWApp* g_app = nullptr;
bool g_exitApp = false;
bool g_mouseAtv = true;

namespace {

// Waits until the X server has carried out every request sent so far (the frame just swapped
// among them). Defined last in this file, after Xlib's macros.
void syncWithWindowSystem();

// Tries at opening the window, 100 ms apart.
constexpr int OPEN_ATTEMPTS = 20;

constexpr int MAX_VIDEO_MODES = 1000;

// A warp into the window from outside makes X report an enter at the target, which GLFW passes
// on as a cursor move; the first report at the target after a warp is the warp's own.
bool s_warpPending = false;
int s_warpX = 0;
int s_warpY = 0;

int atLeastOne(int n) {
    return n < 1 ? 1 : n;
}

void raiseScreen(int width, int height) {
    EVT::Event_Screen screen(EVT::ET_SCREEN, atLeastOne(width), atLeastOne(height));
    EVT::EventBus::instance().raiseEvent(&screen, false);
}

// Runs a matrix stack operation on the modelview and leaves the matrix mode as it was.
void withModelview(void (*operation)()) {
    GLint mode = GL_MODELVIEW;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glMatrixMode(GL_MODELVIEW);
    operation();
    glMatrixMode(static_cast<GLenum>(mode));
}

// The one-byte key code of a GLFW key; 0 for keys the game has no code for.
int keyCode(int key) {
    switch (key) {
    case GLFW_KEY_ESCAPE:
        return EVT::Event_Key::KEY_ESC;
    case GLFW_KEY_UP:
        return EVT::Event_Key::KEY_UP;
    case GLFW_KEY_DOWN:
        return EVT::Event_Key::KEY_DOWN;
    case GLFW_KEY_LEFT:
        return EVT::Event_Key::KEY_LEFT;
    case GLFW_KEY_RIGHT:
        return EVT::Event_Key::KEY_RIGHT;
    case GLFW_KEY_ENTER:
        return EVT::Event_Key::KEY_RETURN;
    case GLFW_KEY_BACKSPACE:
        return EVT::Event_Key::KEY_BACKSPACE;
    case GLFW_KEY_INSERT:
        return EVT::Event_Key::KEY_INSERT;
    case GLFW_KEY_PAGE_UP:
        return EVT::Event_Key::KEY_PAGE_UP;
    case GLFW_KEY_PAGE_DOWN:
        return EVT::Event_Key::KEY_PAGE_DOWN;
    case GLFW_KEY_HOME:
        return EVT::Event_Key::KEY_HOME;
    case GLFW_KEY_END:
        return EVT::Event_Key::KEY_END;
    case GLFW_KEY_KP_DIVIDE:
        return EVT::Event_Key::KEY_KP_DIVIDE;
    case GLFW_KEY_KP_MULTIPLY:
        return EVT::Event_Key::KEY_KP_MULTIPLY;
    case GLFW_KEY_KP_SUBTRACT:
        return EVT::Event_Key::KEY_KP_SUBTRACT;
    case GLFW_KEY_KP_ADD:
        return EVT::Event_Key::KEY_KP_ADD;
    case GLFW_KEY_KP_DECIMAL:
        return EVT::Event_Key::KEY_KP_DECIMAL;
    case GLFW_KEY_KP_EQUAL:
        return EVT::Event_Key::KEY_KP_EQUAL;
    case GLFW_KEY_KP_ENTER:
        return EVT::Event_Key::KEY_KP_ENTER;
    default:
        break;
    }
    if (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_9) {
        return EVT::Event_Key::KEY_KP0 + (key - GLFW_KEY_KP_0);
    }
    if (key > 0 && key < 256) {
        // GLFW names letters by their upper-case character.
        return (key >= 'A' && key <= 'Z') ? key - 'A' + 'a' : key;
    }
    return EVT::Event_Key::KEY_NONE;
}

int modifierBits(int mods) {
    int bits = 0;
    if (mods & GLFW_MOD_SHIFT) {
        bits |= EVT::Event_Key::MOD_SHIFT;
    }
    if (mods & GLFW_MOD_ALT) {
        bits |= EVT::Event_Key::MOD_ALT;
    }
    if (mods & GLFW_MOD_CONTROL) {
        bits |= EVT::Event_Key::MOD_CONTROL;
    }
    return bits;
}

int mouseButton(int button) {
    switch (button) {
    case GLFW_MOUSE_BUTTON_LEFT:
        return EVT::Event_Mouse::BUTTON_LEFT;
    case GLFW_MOUSE_BUTTON_RIGHT:
        return EVT::Event_Mouse::BUTTON_RIGHT;
    case GLFW_MOUSE_BUTTON_MIDDLE:
        return EVT::Event_Mouse::BUTTON_MIDDLE;
    default:
        return EVT::Event_Mouse::BUTTON_NONE;
    }
}

} // namespace

bool ltWidthHeightPair(const I_WindowApp::Size& a, const I_WindowApp::Size& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
}

void sizesOfModes(const GLFWvidmode* modes, int count, std::vector<I_WindowApp::Size>& sizes) {
    sizes.clear();
    // The same size comes once per refresh rate and colour depth.
    for (int i = 0; modes && i < count && i < MAX_VIDEO_MODES; ++i) {
        sizes.emplace_back(modes[i].width, modes[i].height);
    }
    std::sort(sizes.begin(), sizes.end(), ltWidthHeightPair);
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
}

void KeyFunc(GLFWwindow*, int key, int, int action, int mods) {
    // Key repeat is off: a held key gives one press and one release.
    if (action == GLFW_REPEAT) {
        return;
    }
    const int code = keyCode(key);
    if (code == EVT::Event_Key::KEY_NONE) {
        return;
    }
    // GLFW hands over the modifiers as they were when the key changed; reading the keys
    // instead would see sticky presses of modifiers released long ago.
    EVT::Event_Key event(EVT::ET_KEY, static_cast<char>(code), action == GLFW_PRESS,
                         modifierBits(mods));
    EVT::EventBus::instance().raiseEvent(&event, false);
}

void CharFunc(GLFWwindow*, unsigned int codePoint) {
    // GLFW passes no control characters; a surrogate or a value beyond Unicode would be no
    // character either.
    if (!Util::isPrintable(codePoint)) {
        return;
    }
    EVT::Event_Char event(EVT::ET_CHAR, static_cast<char32_t>(codePoint));
    EVT::EventBus::instance().raiseEvent(&event, false);
}

void MouseButtonFunc(GLFWwindow* window, int button, int action, int) {
    if (!g_mouseAtv) {
        return;
    }
    if (!window && g_app) {
        window = g_app->getWindow();
    }
    double x = 0.0;
    double y = 0.0;
    if (window) {
        glfwGetCursorPos(window, &x, &y);
    }
    EVT::Event_Mouse event(EVT::ET_MOUSE, static_cast<int>(x), static_cast<int>(y),
                           mouseButton(button), action != GLFW_RELEASE);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

void MouseMotionFunc(GLFWwindow*, double x, double y) {
    if (!g_mouseAtv) {
        return;
    }
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    if (s_warpPending && ix == s_warpX && iy == s_warpY) {
        s_warpPending = false;
        return;
    }
    EVT::Event_Mouse event(EVT::ET_MOUSE, ix, iy, EVT::Event_Mouse::BUTTON_NONE, false);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

void ReshapeFunc(GLFWwindow*, int width, int height) {
    raiseScreen(width, height);
}

void WindowCloseFunc(GLFWwindow*) {
    // The window stays open until the application goes; the loop ends on "SHUTDOWN".
    EVT::EventBus::instance().raiseEvent(EVT::ET_SHUTDOWN, false);
}

EVT::Event_Joypad joypadEvent(int joypad, const float* axes, int axisCount,
                              const unsigned char* buttons, int buttonCount) {
    const int x = (axes && axisCount > 0) ? static_cast<int>(axes[0]) : 0;
    const int y = (axes && axisCount > 1) ? -static_cast<int>(axes[1]) : 0;
    bool pressed[EVT::Event_Joypad::NUM_BUTTONS] = {false, false, false, false};
    for (int i = 0; buttons && i < buttonCount && i < EVT::Event_Joypad::NUM_BUTTONS; ++i) {
        pressed[i] = buttons[i] == GLFW_PRESS;
    }
    return EVT::Event_Joypad(EVT::ET_JOYPAD, joypad, x, y, pressed);
}

GLFWApp::GLFWApp(const std::string& title, int width, int height, bool fullscreen,
                 unsigned long clearColor, bool clearWindow, int*, char**)
    : I_WindowApp(clearColor, clearWindow) {
    if (g_app) {
        FATAL_ABORT("EEEK: Only one GLFWApp supported!");
    }
    g_app = this;
    width = atLeastOne(width);
    height = atLeastOne(height);
    // A busy X server may refuse a connection for a moment, so try for a short while; without
    // a display or an OpenGL context nothing later can work, so then stop here, clearly.
    for (int attempt = 0; attempt < OPEN_ATTEMPTS && !m_window; ++attempt) {
        if (attempt > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!glfwInit()) {
            continue;
        }
        glfwDefaultWindowHints();
        glfwWindowHint(GLFW_DEPTH_BITS, 24);
        glfwWindowHint(GLFW_STENCIL_BITS, s_stencilBits);
        GLFWmonitor* monitor = fullscreen ? glfwGetPrimaryMonitor() : nullptr;
        m_window = glfwCreateWindow(width, height, title.c_str(), monitor, nullptr);
        if (!m_window) {
            glfwTerminate();
        }
    }
    if (!m_window) {
        FATAL_ABORT("Failed to open window");
    }
    glfwMakeContextCurrent(m_window);
    // Extension entry points and flags are looked up once the context exists.
    if (glewInit() != GLEW_OK) {
        FATAL_ABORT("Failed to open window");
    }
    glfwSetWindowCloseCallback(m_window, WindowCloseFunc);
    glfwSetWindowTitle(m_window, title.c_str());
    raiseScreen(width, height);
}

GLFWApp::~GLFWApp() {
    glfwTerminate();
    EVT::EventBus::instance().removeConsumer(this);
    if (g_app == this) {
        g_app = nullptr;
    }
}

bool GLFWApp::initWindowApp(int*, char**) {
    glfwSetWindowSizeCallback(m_window, ReshapeFunc);
    glfwSetKeyCallback(m_window, KeyFunc);
    glfwSetCharCallback(m_window, CharFunc);
    glfwSetCursorPosCallback(m_window, MouseMotionFunc);
    glfwSetMouseButtonCallback(m_window, MouseButtonFunc);
    glfwSetInputMode(m_window, GLFW_STICKY_KEYS, GLFW_TRUE);
    g_mouseAtv = true;
    EVT::EventBus& bus = EVT::EventBus::instance();
    bus.addConsumer(EVT::ET_SHUTDOWN, this);
    bus.addConsumer(EVT::ET_SETMOUSE, this);
    return true;
}

void GLFWApp::run() {
    EVT::EventBus& bus = EVT::EventBus::instance();
    bool active = glfwGetWindowAttrib(m_window, GLFW_FOCUSED) != 0;
    FramePacer pacer(m_frameRateLimit, m_swapInterval != 0, refreshRate());
    m_pacer = &pacer;
    while (!g_exitApp) {
        const bool nowActive = glfwGetWindowAttrib(m_window, GLFW_FOCUSED) != 0;
        if (nowActive != active) {
            active = nowActive;
            g_mouseAtv = active;
            EVT::Event_EnterLeave enterLeave(EVT::ET_ENTERLEAVE, active);
            bus.raiseEvent(&enterLeave, false);
        }

        raiseJoypads();

        const double now = glfwGetTime();
        EVT::Event_Update update(EVT::ET_UPDATE, static_cast<long>((now - m_lastCount) * 1000.0));
        bus.raiseEvent(&update, false);
        m_lastCount = now;

        // The pass's modelview is put back afterwards. A frame may leave another matrix mode
        // current (the render controller leaves the projection), so the stack is named.
        withModelview(glPushMatrix);
        if (m_clearWindow) {
            clearWindow(m_clearColor);
        }
        bus.raiseEvent(EVT::ET_RENDER, false);
        // The input callbacks run while GLFW polls, between this pass's "RENDER" and the next
        // pass's "UPDATE".
        glfwSwapBuffers(m_window);
        // What the trace says about this frame is true of the screen once it is written.
        if (FrameTrace& trace = frameTrace(); trace.hasHeldLines()) {
            syncWithWindowSystem();
            trace.frameShown();
        }
        glfwPollEvents();
        withModelview(glPopMatrix);
        // A stop asked for by a signal ends the loop as a closed window does.
        if (StopSignals::requested() != 0) {
            g_exitApp = true;
        }
        // Until the next frame is due the loop sleeps, still taking the window's events.
        if (m_frameRateLimit > 0) {
            if (const double now = glfwGetTime(), next = pacer.frameShown(now); next > now) {
                waitUntil(next);
            }
        }
    }
    m_pacer = nullptr;
    glfwSetKeyCallback(m_window, nullptr);
    glfwSetCharCallback(m_window, nullptr);
    glfwSetCursorPosCallback(m_window, nullptr);
    glfwSetMouseButtonCallback(m_window, nullptr);
}

void GLFWApp::setFrameRateLimit(int framesPerSecond) {
    I_WindowApp::setFrameRateLimit(framesPerSecond);
    if (m_pacer) {
        m_pacer->setMaxRate(framesPerSecond);
    }
}

void GLFWApp::raiseJoypads() {
    if (!m_joysticksScanned) {
        m_joysticksScanned = true;
        for (int jid = GLFW_JOYSTICK_1; jid <= GLFW_JOYSTICK_LAST && jid < MAX_JOYSTICKS; ++jid) {
            if (glfwJoystickPresent(jid)) {
                m_joysticks[m_joystickCount++] = jid;
            }
        }
    }
    for (int i = 0; i < m_joystickCount; ++i) {
        const int jid = m_joysticks[i];
        int axisCount = 0;
        int buttonCount = 0;
        // Both are null for a joystick that has been unplugged since.
        const float* axes = glfwGetJoystickAxes(jid, &axisCount);
        const unsigned char* buttons = glfwGetJoystickButtons(jid, &buttonCount);
        EVT::Event_Joypad joypad = joypadEvent(jid, axes, axisCount, buttons, buttonCount);
        EVT::EventBus::instance().raiseEvent(&joypad, false);
    }
}

void GLFWApp::getAllowedSizes(std::vector<Size>& sizes) {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    int count = 0;
    const GLFWvidmode* modes = monitor ? glfwGetVideoModes(monitor, &count) : nullptr;
    sizesOfModes(modes, count, sizes);
}

void GLFWApp::setSize(const Size& size) {
    const int width = atLeastOne(size.first);
    const int height = atLeastOne(size.second);
    glfwSetWindowSize(m_window, width, height);
    raiseScreen(width, height);
}

bool GLFWApp::isFullscreen() const {
    return glfwGetWindowMonitor(m_window) != nullptr;
}

I_WindowApp::Size GLFWApp::getLargestWindow() const {
    GLFWmonitor* monitor = glfwGetWindowMonitor(m_window);
    if (!monitor) {
        monitor = glfwGetPrimaryMonitor();
    }
    if (!monitor) {
        return {0, 0};
    }
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    glfwGetMonitorWorkarea(monitor, &x, &y, &width, &height);
    // The window manager's frame around the window: zero without one, or in full screen.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    glfwGetWindowFrameSize(m_window, &left, &top, &right, &bottom);
    return {std::max(0, width - left - right), std::max(0, height - top - bottom)};
}

void GLFWApp::showWindow() {
    glfwSwapBuffers(m_window);
}

void GLFWApp::clearWindow(unsigned long color) {
    glClearColor(static_cast<float>((color >> 24) & 0xFF) / 255.0f,
                 static_cast<float>((color >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((color >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(color & 0xFF) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GLFWApp::handleEvent(EVT::I_Event* event) {
    switch (event->type) {
    case EVT::ET_SHUTDOWN:
        g_exitApp = true;
        break;
    case EVT::ET_SETMOUSE: {
        // An input layout can raise this type with a text only; that asks for nothing.
        if (const auto* request = dynamic_cast<EVT::Event_SetMouse*>(event)) {
            setMouse(request->getWarpX(), request->getWarpY(), request->getCursorMode());
        }
        break;
    }
    default:
        break;
    }
}

void GLFWApp::setSwapInterval(int interval) {
    glfwSwapInterval(interval);
    m_swapInterval = interval;
}

int GLFWApp::refreshRate() const {
    GLFWmonitor* monitor = glfwGetWindowMonitor(m_window);
    if (!monitor) {
        monitor = glfwGetPrimaryMonitor();
    }
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    return mode ? mode->refreshRate : 0;
}

void GLFWApp::waitUntil(double time) {
    for (double left = time - glfwGetTime(); left > 0.0 && !g_exitApp && !StopSignals::requested();
         left = time - glfwGetTime()) {
        glfwWaitEventsTimeout(left);
    }
}

void GLFWApp::setMouse(int warpX, int warpY, int cursorMode) {
    // No "MOUSE" for our own warp: the motion callback is off while the cursor is moved.
    GLFWcursorposfun motion = glfwSetCursorPosCallback(m_window, nullptr);
    const bool warp =
        warpX != EVT::Event_SetMouse::NO_WARP && warpY != EVT::Event_SetMouse::NO_WARP;
    auto doWarp = [&] {
        if (warp) {
            glfwSetCursorPos(m_window, warpX, warpY);
            s_warpPending = true;
            s_warpX = warpX;
            s_warpY = warpY;
        }
    };
    if (cursorMode == EVT::Event_SetMouse::CURSOR_SHOW) {
        glfwSetInputMode(m_window, GLFW_CURSOR, GLFW_CURSOR_NORMAL);
        doWarp();
    } else if (cursorMode == EVT::Event_SetMouse::CURSOR_CAPTURE) {
        doWarp();
        glfwSetInputMode(m_window, GLFW_CURSOR, GLFW_CURSOR_DISABLED);
    } else {
        doWarp();
    }
    glfwSetCursorPosCallback(m_window, motion);
}

} // namespace Game

// Last in the file: Xlib's macros (None, Bool, Status) would clash with the code above.
#include <GL/glx.h>

namespace Game {
namespace {

void syncWithWindowSystem() {
    // The display of the current context is the one GLFW opened the window on.
    if (Display* display = glXGetCurrentDisplay()) {
        XSync(display, False);
    }
}

} // namespace
} // namespace Game
