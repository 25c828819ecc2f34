/*
 * Tracks the pointer position, the buttons held and the window size from bus events, and issues
 * cursor commands as set-mouse events. handleEvent checks the payload type and passes mouse input
 * on to mouseEvent. mouseEvent updates the state, then shows or re-captures the cursor as the
 * pointer crosses the window border. raiseSetMouseEvent turns the visible flag that setVisible
 * stores into a command, so setVisible alone changes nothing on screen.
 */
#include "Devices/Mouse.h"

#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Mouse.h"
#include "EVT/Event_Screen.h"
#include "EVT/Event_SetMouse.h"

namespace Devices {

namespace {

// The mode sent when the cursor mode is to stay as it is.
constexpr int CURSOR_KEEP = 0;

float percentOf(int value, int size) {
    // For example, value 320 in size 640 gives 50.0. A zero or negative size gives 0 instead of
    // dividing by it.
    return size > 0 ? static_cast<float>(value) * 100.0f / static_cast<float>(size) : 0.0f;
}

} // namespace

Mouse::Mouse(int width, int height) : m_width(width), m_height(height) {
    EVT::EventBus& bus = EVT::EventBus::instance();
    bus.addConsumer(EVT::ET_MOUSE, this);
    bus.addConsumer(EVT::ET_ENTERLEAVE, this);
    bus.addConsumer(EVT::ET_SCREEN, this);
}

Mouse::~Mouse() {
    EVT::EventBus::instance().removeConsumer(this);
}

void Mouse::handleEvent(EVT::I_Event* event) {
    // Anyone may raise a bare event of these types, so the payload is checked, not assumed.
    if (event->type == EVT::ET_SCREEN) {
        if (const auto* screen = dynamic_cast<EVT::Event_Screen*>(event)) {
            m_width = screen->width;
            m_height = screen->height;
        }
    } else if (event->type == EVT::ET_MOUSE) {
        if (const auto* mouse = dynamic_cast<EVT::Event_Mouse*>(event)) {
            mouseEvent(mouse->x, mouse->y, mouse->button, mouse->pressed);
        }
    }
}

void Mouse::mouseEvent(int x, int y, int button, bool down) {
    if (down) {
        // Buttons are bit flags, so a press adds its bit and a release clears only that bit. A
        // move, with button 0, leaves the set unchanged.
        m_buttons |= button;
    } else {
        m_buttons &= ~button;
    }
    m_x = x;
    m_y = y;

    // Commands from here are queued: this usually runs inside the delivery of a "MOUSE" event.
    const bool outside = x < 0 || y < 0 || x > m_width || y > m_height;
    // The edges count as inside: with width 640, x = 640 is inside and x = 641 is outside. Only a
    // hidden cursor is shown here, and m_autoShown records that so the pointer's return hides it
    // again.
    if (outside && !m_visible) {
        m_visible = true;
        m_autoShown = true;
        EVT::Event_SetMouse command(EVT::ET_SETMOUSE, x, y, EVT::Event_SetMouse::CURSOR_SHOW);
        EVT::EventBus::instance().raiseEvent(&command, true);
    } else if (!outside && m_autoShown) {
        m_visible = false;
        m_autoShown = false;
        EVT::Event_SetMouse command(EVT::ET_SETMOUSE, x, y, EVT::Event_SetMouse::CURSOR_CAPTURE);
        EVT::EventBus::instance().raiseEvent(&command, true);
    }
}

void Mouse::raiseSetMouseEvent(bool updateCursorMode) {
    int warpX = EVT::Event_SetMouse::NO_WARP;
    int warpY = EVT::Event_SetMouse::NO_WARP;
    int mode = CURSOR_KEEP;
    if (updateCursorMode) {
        if (m_visible) {
            mode = EVT::Event_SetMouse::CURSOR_SHOW;
        } else {
            mode = EVT::Event_SetMouse::CURSOR_CAPTURE;
            // A captured cursor is warped to the centre, for example 320, 240 in a 640 by 480
            // window.
            warpX = m_width / 2;
            warpY = m_height / 2;
        }
    }
    EVT::Event_SetMouse command(EVT::ET_SETMOUSE, warpX, warpY, mode);
    // Not queued, so the command is delivered at once, even from inside a delivery.
    EVT::EventBus::instance().raiseEvent(&command, false);
}

float Mouse::getPerX() const {
    return percentOf(m_x, m_width);
}

float Mouse::getPerY() const {
    return percentOf(m_y, m_height);
}

void Mouse::setVisible(bool visible) {
    m_visible = visible;
    // Clearing the flag keeps the border logic from hiding a cursor shown here. A cursor hidden
    // here is still shown when the pointer leaves.
    m_autoShown = false;
}

} // namespace Devices
