#pragma once

#include "Input/SwitchController.h"

#include <string>

namespace Input {

class I_ScreenArea;
class I_ScreenAreaRenderer;
class ScreenAreaController;

// Tracks the current screen area and turns device input into trigger calls on the switches,
// collecting the actions that fire.
class InputHandler {
public:
    InputHandler(ScreenAreaController* areas, SwitchController* switches,
                 I_ScreenAreaRenderer* renderer);
    InputHandler(const InputHandler&) = delete;
    InputHandler& operator=(const InputHandler&) = delete;
    virtual ~InputHandler();

    virtual I_ScreenAreaRenderer* getRenderer() const { return m_renderer; }
    // Jumps to the area without leaving the current one or keeping its enter actions, and
    // suppresses the release of every button and direction that is down now.
    virtual bool setArea(const std::string& name);
    // Leaves the current area and enters the named one; true when an area is now current.
    virtual bool gotoArea(const std::string& name);
    virtual void handleUpdate(long msecs);
    // x, y in window pixels.
    virtual void handleMouse(int x, int y, int button, bool down);
    // Axes are -1, 0 or 1, up being +1.
    virtual void handleJoypad(int x, int y, const bool (&buttons)[4]);
    virtual void handleKey(unsigned char key, bool down);
    virtual void render();
    virtual const SwitchController::ActionList& getActions() const { return m_actions; }
    virtual void clearActions() { m_actions.clear(); }
    virtual void changeArea(I_ScreenArea* area);

    I_ScreenArea* getCurrentArea() const { return m_current; }

private:
    static constexpr int NUM_JPAD_BITS = 8;

    ScreenAreaController* m_areas;
    SwitchController* m_switches;
    I_ScreenAreaRenderer* m_renderer;
    I_ScreenArea* m_current = nullptr;
    SwitchController::ActionList m_actions;
    int m_prevButtons = 0;
    int m_prevJpad = 0;
    bool m_suppressLeft = false;
    bool m_suppressMiddle = false;
    bool m_suppressRight = false;
    bool m_suppressJpad[NUM_JPAD_BITS] = {};
};

} // namespace Input
