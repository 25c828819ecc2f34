// Builds an input controller from arbitrary bytes as its layout file, then drives it with
// input taken from the same bytes: keys, mouse moves and clicks, joypad states, area jumps
// and time passing. Input goes through the bus as in the game, and so do the actions the
// layout raises, whatever event type they name: they reach the controller, the mouse and the
// joypad as framework events would.
#include "Devices/DeviceRegistry.h"
#include "Devices/Joypad.h"
#include "Devices/Mouse.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_EnterLeave.h"
#include "EVT/Event_InputController.h"
#include "EVT/Event_Joypad.h"
#include "EVT/Event_Key.h"
#include "EVT/Event_Mouse.h"
#include "EVT/Event_Update.h"
#include "FuzzSupport.h"
#include "Input/Input.h"
#include "Util/ConversionError.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

class Renderer : public Input::I_ScreenAreaRenderer {
public:
    bool init(const NameSet&, const NameSet&) override { return true; }
    void setUsedBy(const std::string&, bool) override {}
    Geom::Rect<int> getInputBox() override { return {0, 0, 640, 480}; }
    void startRender() override {}
    void stopRender() override {}
    bool draw(const Geom::Rect<float>&, const std::string&, const std::string&) override {
        return true;
    }
};

// Relative areas become plain areas of their own.
class Factory : public Input::I_RelativeScreenAreaFactory {
public:
    Input::I_ScreenArea* create(const std::string&, Input::I_ScreenArea* base) override {
        auto* area = new Input::ScreenArea(base->getName(), {0, 0, 10, 10});
        delete base;
        return area;
    }
};

// Counts every action event the controller raises.
class Counter : public EVT::I_EventConsumer {
public:
    Counter() {
        for (int type = 1; type < EVT::FIRST_GAME_TYPE + 16; ++type) {
            EVT::EventBus::instance().addConsumer(type, this);
        }
    }
    ~Counter() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event*) override { ++count; }
    long count = 0;
};

// Does what the game manager and the view owning the controller do with the bus's input and
// updates.
class Router : public EVT::I_EventConsumer {
public:
    explicit Router(Input::InputController& controller) : m_controller(controller) {
        for (int type :
             {EVT::ET_KEY, EVT::ET_MOUSE, EVT::ET_JOYPAD, EVT::ET_ENTERLEAVE, EVT::ET_UPDATE}) {
            EVT::EventBus::instance().addConsumer(type, this);
        }
    }
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;
    ~Router() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event* event) override {
        if (event->type != EVT::ET_UPDATE) {
            m_controller.onInput(event);
        } else if (const auto* update = dynamic_cast<EVT::Event_Update*>(event)) {
            m_controller.onUpdate(update->elapsed);
        }
    }

private:
    Input::InputController& m_controller;
};

// The game's devices, registered for the input handler while one input runs.
struct GameDevices {
    GameDevices() {
        Devices::setMouse(&mouse);
        Devices::setJoypad(&joypad);
    }
    GameDevices(const GameDevices&) = delete;
    GameDevices& operator=(const GameDevices&) = delete;
    ~GameDevices() {
        Devices::setMouse(nullptr);
        Devices::setJoypad(nullptr);
    }
    Devices::Mouse mouse{640, 480};
    Devices::Joypad joypad;
};

const std::string& scratchFile() {
    static const std::string l_path =
        "/tmp/tarvel-fuzz-layout-" + std::to_string(getpid()) + ".cfg";
    return l_path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = scratchFile();
    FuzzSupport::writeFile(path, data, size);

    Renderer renderer;
    Factory factory;
    Counter counter;
    GameDevices devices;
    Input::InputController controller("FUZZ", &renderer);
    Router router(controller);
    try {
        controller.init(path, &factory);
    } catch (const Util::ConversionError&) {
        // A malformed number in a layout is reported to the player by the caller.
    }
    std::remove(path.c_str());

    EVT::EventBus& bus = EVT::EventBus::instance();
    EVT::Event_InputController activate(EVT::ET_INPUT_CONTROLLER, controller.getName(), 1);
    bus.raiseEvent(&activate, false);
    FuzzSupport::check(controller.isActive());

    // The bytes again, four at a time, as a script of input.
    for (size_t i = 0; i + 4 <= size && i < 4096; i += 4) {
        const uint8_t op = data[i] % 6;
        const int a = data[i + 1];
        const int b = data[i + 2];
        const bool down = (data[i + 3] & 1) != 0;
        switch (op) {
        case 0: {
            EVT::Event_Key key(EVT::ET_KEY, static_cast<char>(a), down, 0);
            bus.raiseEvent(&key, false);
            break;
        }
        case 1: {
            EVT::Event_Mouse mouse(EVT::ET_MOUSE, a * 3 - 20, b * 2 - 20, 1 << (data[i + 3] % 4),
                                   down);
            bus.raiseEvent(&mouse, false);
            break;
        }
        case 2: {
            const bool buttons[4] = {(b & 1) != 0, (b & 2) != 0, (b & 4) != 0, (b & 8) != 0};
            EVT::Event_Joypad pad(EVT::ET_JOYPAD, 0, a % 3 - 1, b % 3 - 1, buttons);
            bus.raiseEvent(&pad, false);
            break;
        }
        case 3: {
            if (down) {
                EVT::Event_EnterLeave focus(EVT::ET_ENTERLEAVE, (b & 1) != 0);
                bus.raiseEvent(&focus, false);
            }
            EVT::Event_Update update(EVT::ET_UPDATE, a * 16 + b);
            bus.raiseEvent(&update, false);
            break;
        }
        case 4: {
            EVT::EventWithString jump(EVT::ET_AREA_GOTO, std::string(1, static_cast<char>(a)));
            bus.raiseEvent(&jump, false);
            break;
        }
        default:
            controller.onRender();
            break;
        }
    }
    // Only the choice of a controller switches it off, and nothing here made one: an action
    // that names "INPUT_CONTROLLER" carries no choice.
    FuzzSupport::check(controller.isActive());
    return 0;
}
