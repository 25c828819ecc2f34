#pragma once

#include "EVT/I_EventConsumer.h"
#include "Input/ActionId.h"
#include "Input/TriggerId.h"
#include "Util/NamedObject.h"

#include <memory>
#include <string>
#include <vector>

namespace EVT {
class I_Event;
}

namespace Input {

class I_RelativeScreenAreaFactory;
class I_ScreenAreaRenderer;
class InputHandler;
class ScreenAreaController;
class SwitchController;

// Screen areas and switches read from one layout file, turning the input of the view that
// owns it into action events while it is the active controller. "INPUT_CONTROLLER" events
// choose the active one.
class InputController : public EVT::I_EventConsumer, public Util::NamedObject {
public:
    // The renderer is not owned.
    InputController(const std::string& name, I_ScreenAreaRenderer* renderer);
    InputController(const InputController&) = delete;
    InputController& operator=(const InputController&) = delete;
    ~InputController() override;

    void handleEvent(EVT::I_Event* event) override;
    // Reads the layout; false when it is incomplete, with what was read so far kept and the
    // reason in getProblem(). Parts that read but can never act (an unknown key, event or
    // area) are warned about. A number that is none throws Util::ConversionError naming the
    // file and the area or switch.
    virtual bool init(const std::string& fileName, I_RelativeScreenAreaFactory* factory);
    // Why the last init returned false, in words for a message (the area or switch, then
    // what is wrong with it); empty after an init that returned true.
    const std::string& getProblem() const { return m_problem; }
    virtual void onUpdate(long msecs);
    virtual void onRender();
    // Null when the event was used.
    virtual EVT::I_Event* onInput(EVT::I_Event* event);
    virtual void setIgnoreTriggerType(TriggerId::TriggerType type);
    virtual void raiseEvents();

    bool isActive() const { return m_active; }
    // Switching off raises the release of every switch that is down.
    void setActive(bool active);

    ScreenAreaController& getAreaController() { return *m_areas; }
    SwitchController& getSwitchController() { return *m_switches; }
    InputHandler& getInputHandler() { return *m_handler; }

private:
    static void raise(const std::vector<ActionId>& actions);

    bool m_active = false;
    // Set on activation: the release of the key that brought this controller up belongs to
    // the controller that was active when it went down.
    bool m_keyReleaseGuard = true;
    // Area jumps since the last input or update.
    static constexpr int MAX_JUMPS_WITHOUT_INPUT = 64;
    int m_jumpsWithoutInput = 0;
    std::unique_ptr<ScreenAreaController> m_areas;
    std::unique_ptr<SwitchController> m_switches;
    std::unique_ptr<InputHandler> m_handler;
    I_ScreenAreaRenderer* m_renderer;
    std::string m_problem;
};

} // namespace Input
