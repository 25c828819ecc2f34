/*
 * Keeps the current screen area and turns keys, mouse positions and buttons, joypad state and
 * elapsed time into triggers for it. The SwitchController appends the resulting actions to
 * m_actions, and InputController fetches and clears that list. Mouse positions become percent of
 * the renderer's input box before the area under them is looked up. After setArea, the first
 * release of each mouse button and joypad bit is dropped unless a press of it came first, so input
 * held across an area reset does not fire.
 */
#include "Input/InputHandler.h"

#include "Devices/DeviceRegistry.h"
#include "Devices/Joypad.h"
#include "Devices/Mouse.h"
#include "Input/I_ScreenArea.h"
#include "Input/I_ScreenAreaRenderer.h"
#include "Input/ScreenAreaController.h"

namespace Input {

namespace {

// Joypad bits in the order they are looked at.
constexpr int JPAD_BITS[] = {
    Devices::Joypad::JP_LEFT,    Devices::Joypad::JP_RIGHT,   Devices::Joypad::JP_UP,
    Devices::Joypad::JP_DOWN,    Devices::Joypad::JP_BUTTON1, Devices::Joypad::JP_BUTTON2,
    Devices::Joypad::JP_BUTTON3, Devices::Joypad::JP_BUTTON4,
};

} // namespace

InputHandler::InputHandler(ScreenAreaController* areas, SwitchController* switches,
                           I_ScreenAreaRenderer* renderer)
    : m_areas(areas), m_switches(switches), m_renderer(renderer) {}

InputHandler::~InputHandler() = default;

void InputHandler::changeArea(I_ScreenArea* area) {
    // Leave actions of the old area are queued before enter actions of the new one. A null on
    // either side skips that half, and going to the same area leaves and re-enters it.
    if (m_current != nullptr) {
        m_switches->leftArea(m_actions, m_current);
    }
    if (area != nullptr) {
        m_switches->enteredArea(m_actions, area);
    }
    m_current = area;
}

bool InputHandler::gotoArea(const std::string& name) {
    changeArea(m_areas->getArea(name));
    // True when the name matched an area; otherwise no area is current.
    return m_current != nullptr;
}

bool InputHandler::setArea(const std::string& name) {
    // Clearing the current area first means no leave actions. The enter actions of the new area
    // are cleared below too, so landing raises nothing.
    m_current = nullptr;
    bool found = gotoArea(name);
    m_actions.clear();
    m_suppressLeft = m_suppressMiddle = m_suppressRight = true;
    for (bool& flag : m_suppressJpad) {
        flag = true;
    }
    Devices::Joypad* joypad = Devices::getJoypad();
    // The device state at this moment becomes the baseline, so a joypad bit still held is not seen
    // as a new press.
    m_prevJpad = joypad != nullptr ? joypad->getPadInfo(0) : 0;
    Devices::Mouse* mouse = Devices::getMouse();
    m_prevButtons = mouse != nullptr ? mouse->getButtons() : 0;
    return found;
}

void InputHandler::handleUpdate(long msecs) {
    if (m_current != nullptr) {
        m_switches->timePassed(m_actions, m_current, msecs);
    }
}

void InputHandler::handleKey(unsigned char key, bool down) {
    if (m_current != nullptr) {
        m_switches->triggerArea(m_actions, m_current, TriggerId(key, 0), down);
    }
}

void InputHandler::handleMouse(int x, int y, int button, bool down) {
    if (m_renderer == nullptr) {
        return;
    }
    Geom::Rect<int> box = m_renderer->getInputBox();
    if (box.width <= 0 || box.height <= 0) {
        // No box to measure percentages against.
        return;
    }
    // With box x 100 and width 200, mouse x 150 gives 25 percent; y is measured from the box's y
    // in the same way.
    float px = 100.0f * static_cast<float>(x - box.x) / static_cast<float>(box.width);
    float py = 100.0f * static_cast<float>(y - box.y) / static_cast<float>(box.height);
    I_ScreenArea* area = m_areas->getArea(px, py);
    // Moving into another area only changes the area; a button event that arrives with the move
    // triggers nothing.
    if (area != m_current) {
        changeArea(area);
    } else if (m_current != nullptr && button != 0) {
        bool* suppress = nullptr;
        switch (button) {
        case EVT::Event_Mouse::BUTTON_LEFT:
            suppress = &m_suppressLeft;
            break;
        case EVT::Event_Mouse::BUTTON_RIGHT:
            suppress = &m_suppressRight;
            break;
        case EVT::Event_Mouse::BUTTON_MIDDLE:
            suppress = &m_suppressMiddle;
            break;
        // Other buttons return before the held-button record is updated.
        default:
            return;
        }
        // A release counts only after a press since setArea: a button held through the reset has
        // its release dropped, and the flag clears either way.
        bool triggers = down || !*suppress;
        *suppress = false;
        if (triggers) {
            m_switches->triggerArea(m_actions, m_current, TriggerId(button), down);
        }
    }
    if (down) {
        m_prevButtons |= button;
    } else {
        m_prevButtons &= ~button;
    }
}

void InputHandler::handleJoypad(int x, int y, const bool (&buttons)[4]) {
    if (m_current == nullptr) {
        // With no current area, the previous joypad state is not updated.
        return;
    }
    int flags = 0;
    if (x == -1) {
        flags |= Devices::Joypad::JP_LEFT;
    }
    if (x == 1) {
        flags |= Devices::Joypad::JP_RIGHT;
    }
    if (y == 1) {
        flags |= Devices::Joypad::JP_UP;
    }
    if (y == -1) {
        flags |= Devices::Joypad::JP_DOWN;
    }
    for (int i = 0; i < 4; ++i) {
        if (buttons[i]) {
            // Button i sets the flag i places above JP_BUTTON1.
            flags |= Devices::Joypad::JP_BUTTON1 << i;
        }
    }
    for (int i = 0; i < NUM_JPAD_BITS; ++i) {
        int bit = JPAD_BITS[i];
        bool down = (flags & bit) != 0;
        // Only bits that changed since the last call trigger, each as its own TriggerId carrying
        // the full flag set.
        if (down == ((m_prevJpad & bit) != 0)) {
            continue;
        }
        bool triggers = down || !m_suppressJpad[i];
        m_suppressJpad[i] = false;
        if (triggers) {
            m_switches->triggerArea(m_actions, m_current, TriggerId(bit, flags, flags), down);
        }
    }
    m_prevJpad = flags;
}

void InputHandler::render() {
    if (m_renderer != nullptr) {
        m_renderer->startRender();
    }
    // The area controller gets the renderer even when it is null; only start and stop are skipped.
    m_areas->render(m_renderer, m_current);
    if (m_renderer != nullptr) {
        m_renderer->stopRender();
    }
}

} // namespace Input
