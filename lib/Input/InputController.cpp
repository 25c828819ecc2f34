#include "Input/InputController.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_EnterLeave.h"
#include "EVT/Event_InputController.h"
#include "EVT/Event_Joypad.h"
#include "EVT/Event_Key.h"
#include "EVT/Event_Mouse.h"
#include "Input/I_RelativeScreenAreaFactory.h"
#include "Input/I_ScreenAreaRenderer.h"
#include "Input/InputHandler.h"
#include "Input/ScreenArea.h"
#include "Input/ScreenAreaController.h"
#include "Input/Switch.h"
#include "Input/SwitchController.h"

#include <vector>

namespace Input {

namespace {

const std::string ANYWHERE = "ANYWHERE";

// The list's entry at index, or the empty text.
const std::string& entry(const std::vector<std::string>& list, size_t index) {
    static const std::string empty;
    return index < list.size() ? list[index] : empty;
}

float number(const std::vector<float>& list, size_t index) {
    return index < list.size() ? list[index] : 0.0f;
}

} // namespace

InputController::InputController(const std::string& name, I_ScreenAreaRenderer* renderer)
    : Util::NamedObject(name), m_areas(std::make_unique<ScreenAreaController>()),
      m_switches(std::make_unique<SwitchController>()),
      m_handler(std::make_unique<InputHandler>(m_areas.get(), m_switches.get(), renderer)),
      m_renderer(renderer) {
    EVT::EventBus& bus = EVT::EventBus::instance();
    bus.addConsumer(EVT::ET_INPUT_CONTROLLER, this);
    bus.addConsumer(EVT::ET_AREA_GOTO, this);
}

InputController::~InputController() {
    EVT::EventBus::instance().removeConsumer(this);
    // The handler points into the other two.
    m_handler.reset();
    m_switches.reset();
    m_areas.reset();
}

bool InputController::init(const std::string& fileName, I_RelativeScreenAreaFactory* factory) {
    CFG::Info info(CFG::getDefaultOverrides());
    // A layout that cannot be read gives a controller without areas or switches; the caller
    // has to hear of it.
    const bool readable = info.addConfig(fileName);
    CFG::InfoParser cfg(&info);
    const std::string name = cfg.get("INPUT_CONTROLLER_NAME");
    setName(name);

    I_ScreenAreaRenderer::NameSet models;
    I_ScreenAreaRenderer::NameSet materials;
    std::vector<std::string> areaNames;
    cfg.getStrings(name + "_AREA_LIST", areaNames);
    for (const std::string& areaName : areaNames) {
        const std::string prefix = name + "_" + areaName;
        std::vector<float> pos;
        std::vector<float> size;
        std::vector<std::string> areaModels;
        std::vector<std::string> areaMaterials;
        cfg.getNumbers(prefix + "_POS", pos);
        cfg.getNumbers(prefix + "_SIZE", size);
        cfg.getStrings(prefix + "_MODELS", areaModels);
        cfg.getStrings(prefix + "_MATERIALS", areaMaterials);

        I_ScreenArea* area =
            new ScreenArea(areaName, Geom::Rect<float>(number(pos, 0), number(pos, 1),
                                                       number(size, 0), number(size, 1)));
        area->setAreaModel(entry(areaModels, 0));
        area->setHighLightModel(entry(areaModels, 1));
        area->setAreaMaterial(entry(areaMaterials, 0));
        area->setHighLightMaterial(entry(areaMaterials, 1));
        const std::string relative = cfg.get(prefix + "_RELATIVE_AREA");
        if (!relative.empty() && factory != nullptr) {
            area = factory->create(relative, area);
        }
        if (area == nullptr) {
            continue;
        }
        m_areas->addArea(area);
        models.insert(area->getAreaModel());
        models.insert(area->getHighLightModel());
        materials.insert(area->getAreaMaterial());
        materials.insert(area->getHighLightMaterial());
    }
    models.erase("");
    materials.erase("");
    bool result = (m_renderer == nullptr || m_renderer->init(models, materials)) && readable;

    std::vector<std::string> switchNames;
    cfg.getStrings(name + "_SWITCH_LIST", switchNames);
    for (size_t i = 0; i < switchNames.size() && result; ++i) {
        const std::string prefix = name + "_" + switchNames[i];
        TriggerId trigger;
        if (!TriggerId::fromText(cfg.get(prefix + "_TRIGGER"), trigger)) {
            result = false;
            break;
        }
        std::vector<int> delays;
        if (cfg.getNumbers(prefix + "_DELAYS", delays) != 4) {
            result = false;
            break;
        }
        trigger.setTimes(delays[0], delays[1], delays[2], delays[3]);
        m_switches->addSwitch(Switch(cfg.get(prefix + "_AREA"), trigger,
                                     ActionId::fromText(cfg.get(prefix + "_PRESS")),
                                     ActionId::fromText(cfg.get(prefix + "_RELEASE")),
                                     ActionId::fromText(cfg.get(prefix + "_HOLD")),
                                     ActionId::fromText(cfg.get(prefix + "_HOLDREL"))));
    }
    return result;
}

void InputController::handleEvent(EVT::I_Event* event) {
    // A layout may raise any type as an action, carrying only a text: an event of the right
    // type but another class asks for nothing.
    if (event->type == EVT::ET_INPUT_CONTROLLER) {
        if (const auto* choice = dynamic_cast<EVT::Event_InputController*>(event)) {
            setActive(choice->value != 0 && choice->text == getName());
        }
        return;
    }
    if (!m_active) {
        return;
    }
    if (event->type == EVT::ET_AREA_GOTO) {
        const auto* jump = dynamic_cast<EVT::EventWithString*>(event);
        // Areas whose enter actions jump to each other would otherwise bounce for ever
        // without the player doing anything.
        if (jump == nullptr || ++m_jumpsWithoutInput > MAX_JUMPS_WITHOUT_INPUT) {
            return;
        }
        if (!m_handler->gotoArea(jump->getString())) {
            m_handler->setArea(ANYWHERE);
        }
    }
    raiseEvents();
}

void InputController::setActive(bool active) {
    SwitchController::ActionList releases;
    if (active != m_active) {
        // The input going up will reach the controller taking over, not this one, so what
        // is held here is let go now.
        if (!active) {
            m_switches->releaseAll(releases);
        }
        m_handler->setArea(ANYWHERE);
    }
    m_active = active;
    m_keyReleaseGuard = true;
    if (m_renderer != nullptr) {
        m_renderer->setUsedBy(getName(), active);
    }
    raise(releases);
}

EVT::I_Event* InputController::onInput(EVT::I_Event* event) {
    if (!m_active) {
        return event;
    }
    // Only input from the devices counts; what a layout raises under these types does not,
    // or areas that jump to each other while raising it would never stop.
    switch (event->type) {
    case EVT::ET_MOUSE:
        if (const auto* mouse = dynamic_cast<EVT::Event_Mouse*>(event)) {
            m_jumpsWithoutInput = 0;
            if (m_renderer != nullptr) {
                Geom::Rect<int> box = m_renderer->getInputBox();
                if (mouse->x >= box.x && mouse->x <= box.x + box.width && mouse->y >= box.y &&
                    mouse->y <= box.y + box.height) {
                    m_handler->handleMouse(mouse->x, mouse->y, mouse->button, mouse->pressed);
                }
            }
        }
        break;
    case EVT::ET_KEY:
        if (const auto* key = dynamic_cast<EVT::Event_Key*>(event)) {
            m_jumpsWithoutInput = 0;
            if (key->pressed || !m_keyReleaseGuard) {
                m_keyReleaseGuard = false;
                m_handler->handleKey(static_cast<unsigned char>(key->key), key->pressed);
            }
        }
        break;
    case EVT::ET_JOYPAD:
        if (const auto* pad = dynamic_cast<EVT::Event_Joypad*>(event)) {
            m_jumpsWithoutInput = 0;
            m_handler->handleJoypad(pad->x, pad->y, pad->buttons);
        }
        break;
    case EVT::ET_ENTERLEAVE:
        if (dynamic_cast<EVT::Event_EnterLeave*>(event) != nullptr) {
            m_jumpsWithoutInput = 0;
        }
        break;
    default:
        break;
    }
    raiseEvents();
    return nullptr;
}

void InputController::onUpdate(long msecs) {
    if (m_active) {
        m_jumpsWithoutInput = 0;
        m_handler->handleUpdate(msecs);
        raiseEvents();
    }
}

void InputController::onRender() {
    m_handler->render();
}

void InputController::setIgnoreTriggerType(TriggerId::TriggerType type) {
    if (type == TriggerId::MOUSE) {
        EVT::EventBus::instance().removeConsumer(EVT::ET_MOUSE, this);
    }
}

void InputController::raiseEvents() {
    const SwitchController::ActionList& actions = m_handler->getActions();
    if (actions.empty()) {
        return;
    }
    // Handlers may feed this controller again while the list is walked.
    SwitchController::ActionList raising(actions);
    m_handler->clearActions();
    raise(raising);
}

void InputController::raise(const SwitchController::ActionList& actions) {
    for (const ActionId& action : actions) {
        EVT::EventWithString event(action.getId(), action.getString());
        EVT::EventBus::instance().raiseEvent(&event, true);
    }
}

} // namespace Input
