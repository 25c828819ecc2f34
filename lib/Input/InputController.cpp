/*
 * Builds one controller's screen areas and switches from a layout file and turns input into action
 * events while the controller is active. The bus delivers controller choices and area jumps to
 * handleEvent, device events reach onInput, and time reaches onUpdate. Each of these forwards to
 * the InputHandler, whose queued actions raiseEvents copies, clears and raises as EventWithString
 * events. The handler holds raw pointers to the owned area and switch controllers and to the
 * renderer, which is not owned here.
 */
#include "Input/InputController.h"

#include "CFG/FileProblem.h"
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
#include "Util/ConversionError.h"
#include "Util/StringUtils.h"
#include "Util/Warning.h"

#include <iterator>
#include <vector>

namespace Input {

namespace {

// This is the fallback area on activation and after a jump to an unknown area. A layout without an
// area of this name leaves no area current, so keys, joypad and time do nothing until the mouse
// enters an area.
const std::string ANYWHERE = "ANYWHERE";

// The list's entry at index, or the empty text.
const std::string& entry(const std::vector<std::string>& list, size_t index) {
    // A static empty string lets a missing entry be returned by reference.
    static const std::string l_empty;
    return index < list.size() ? list[index] : l_empty;
}

float number(const std::vector<float>& list, size_t index) {
    // Missing numbers count as 0, so a _POS with one number puts the area at y 0.
    return index < list.size() ? list[index] : 0.0f;
}

// The keys of a switch's four actions, in the order a Switch takes them.
const std::string ACTION_KEYS[] = {"PRESS", "RELEASE", "HOLD", "HOLDREL"};

// "a, b, c"; "none" for an empty set.
std::string joined(const I_ScreenAreaRenderer::NameSet& names) {
    return names.empty() ? "none" : Util::join(names);
}

} // namespace

// m_handler is built from m_areas and m_switches, which works because they are declared before it
// and so are already constructed. Only controller choices and area jumps are requested from the
// bus here; device input comes through onInput.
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
    // Unregistering first keeps events from reaching members that are being destroyed.
    EVT::EventBus::instance().removeConsumer(this);
    // The handler points into the other two.
    m_handler.reset();
    m_switches.reset();
    m_areas.reset();
}

bool InputController::init(const std::string& fileName, I_RelativeScreenAreaFactory* factory) {
    // Cleared first, so an init that returns true leaves no stale reason.
    m_problem.clear();
    CFG::Info info(CFG::getDefaultOverrides());
    // A layout that cannot be read gives a controller without areas or switches; the caller
    // has to hear of it.
    const bool readable = info.addConfig(fileName);
    if (!readable) {
        m_problem = CFG::fileProblem(fileName);
    }

    CFG::InfoParser cfg(&info);
    const std::string name = cfg.get("INPUT_CONTROLLER_NAME");
    // The name in the layout replaces the one given to the constructor, and INPUT_CONTROLLER
    // events are matched against it.
    setName(name);
    // The part of the layout being read, for the message of a number that is none.
    std::string part;
    const auto warn = [&fileName, &part](const std::string& what) {
        Util::warnOnce("Input layout " + fileName + ": " + part + ": " + what);
    };

    try {
        I_ScreenAreaRenderer::NameSet models;
        I_ScreenAreaRenderer::NameSet materials;
        std::vector<std::string> areaNames;
        // Every key is prefixed with the controller name and then the area or switch name; for
        // example, controller MENU with area OK reads MENU_OK_POS, MENU_OK_SIZE, MENU_OK_MODELS
        // and so on.
        cfg.getStrings(name + "_AREA_LIST", areaNames);
        for (const std::string& areaName : areaNames) {
            part = "area " + areaName;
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
            // The first model and material are the plain look and the second the highlighted one;
            // missing ones stay empty.
            area->setAreaModel(entry(areaModels, 0));
            area->setHighLightModel(entry(areaModels, 1));
            area->setAreaMaterial(entry(areaMaterials, 0));
            area->setHighLightMaterial(entry(areaMaterials, 1));
            const std::string relative = cfg.get(prefix + "_RELATIVE_AREA");
            // Without a factory, a relative area stays a plain ScreenArea.
            if (!relative.empty() && factory != nullptr) {
                area = factory->create(relative, area);
            }
            // A null from the factory drops the area; under the factory's contract, the plain area
            // is already owned or deleted there.
            if (area == nullptr) {
                continue;
            }
            m_areas->addArea(area);
            // Names are taken from the area actually added, so for a relative area the renderer is
            // told the names of the area the factory returned.
            models.insert(area->getAreaModel());
            models.insert(area->getHighLightModel());
            materials.insert(area->getAreaMaterial());
            materials.insert(area->getHighLightMaterial());
        }
        // Missing entries left empty names in the sets; removing them leaves only names the
        // renderer has to provide.
        models.erase("");
        materials.erase("");
        bool result = readable;
        if (m_renderer != nullptr && !m_renderer->init(models, materials)) {
            // An unreadable file's reason is kept rather than overwritten by the renderer's.
            if (result) {
                m_problem = "the screen areas' models (" + joined(models) + ") and materials (" +
                            joined(materials) + ") cannot be made";
            }
            result = false;
        }

        std::vector<std::string> switchNames;
        cfg.getStrings(name + "_SWITCH_LIST", switchNames);
        // Switches are read only while result is true, so an unreadable file or a renderer failure
        // adds none, and the first bad switch stops the rest.
        for (size_t i = 0; i < switchNames.size() && result; ++i) {
            part = "switch " + switchNames[i];
            const std::string prefix = name + "_" + switchNames[i];
            const std::string triggerText = cfg.get(prefix + "_TRIGGER");
            TriggerId trigger;
            std::string triggerProblem;
            // A false return is a hard problem; a true return with a problem text only leads to a
            // warning further down.
            if (!TriggerId::fromText(triggerText, trigger, &triggerProblem)) {
                m_problem = part + ": trigger \"" + triggerText + "\": " + triggerProblem;
                result = false;
                break;
            }
            std::vector<int> delays;
            // Exactly four delays are needed; for example, "100, 200" gives count 2 and the
            // problem "... 2 numbers, needs 4". The raw text is read again for the message.
            if (const int count = cfg.getNumbers(prefix + "_DELAYS", delays); count != 4) {
                m_problem = part + ": delays \"" + cfg.get(prefix + "_DELAYS") +
                            "\": " + std::to_string(count) + " numbers, needs 4";
                result = false;
                break;
            }
            if (!triggerProblem.empty()) {
                warn("trigger \"" + triggerText + "\": " + triggerProblem);
            } else if (trigger.getKeymods() != 0) {
                warn("trigger \"" + triggerText +
                     "\": keys are matched without modifiers, so it never fires");
            } else if (trigger.getType() == TriggerId::JPAD &&
                       (trigger.getJPadFlag() & (trigger.getJPadFlag() - 1)) != 0) {
                // The test f & (f - 1) is nonzero when more than one bit is set: 0b0101 & 0b0100 =
                // 0b0100 warns, while 0b0100 & 0b0011 = 0 does not. InputHandler raises joypad
                // triggers with one bit each.
                warn("trigger \"" + triggerText +
                     "\": joypad input comes one flag at a time, so a first word of two "
                     "flags never fires");
            }
            // The four delays are passed in the order they were written.
            trigger.setTimes(delays[0], delays[1], delays[2], delays[3]);
            const std::string areaName = cfg.get(prefix + "_AREA");
            // An unknown or missing area only gets a warning; the switch is still added under that
            // name.
            if (m_areas->getArea(areaName) == nullptr) {
                warn(areaName.empty() ? "no area is given" : "unknown area \"" + areaName + "\"");
            }
            // There is one ActionId per key in ACTION_KEYS, passed to Switch in the same order.
            ActionId actions[std::size(ACTION_KEYS)];
            for (size_t k = 0; k < std::size(ACTION_KEYS); ++k) {
                const std::string text = cfg.get(prefix + "_" + ACTION_KEYS[k]);
                actions[k] = ActionId::fromText(text);
                const std::string where = ACTION_KEYS[k] + " action \"" + text + "\": ";
                // Id 0 from a nonempty text means the event name is unknown, while an empty text
                // simply means no action. Without a colon, the whole text is shown as the name.
                if (actions[k].getId() == 0 && !text.empty()) {
                    warn(where + "unknown event \"" + text.substr(0, text.find(':')) + "\"");
                } else if (actions[k].getId() == EVT::ET_AREA_GOTO &&
                           m_areas->getArea(actions[k].getString()) == nullptr) {
                    // A jump target is checked against all areas, which were read before any
                    // switch, so its place in the area list does not matter.
                    warn(where + "unknown area \"" + actions[k].getString() + "\"");
                }
            }
            // The switch is added once its trigger and delays were accepted; the warnings above do
            // not stop it.
            m_switches->addSwitch(
                Switch(areaName, trigger, actions[0], actions[1], actions[2], actions[3]));
        }
        // result is false when the file was unreadable, the renderer failed or a switch was
        // incomplete.
        return result;
    } catch (const Util::ConversionError& error) {
        // The layout and the area or switch come first: the key that was read is in the part.
        const std::string where = fileName + ", " + part;
        // The context follows the location: file menu.cfg, part area OK and context POS give
        // "menu.cfg, area OK: POS". Areas and switches added before the throw stay in the
        // controller.
        throw Util::ConversionError(
            error.text(), error.context().empty() ? where : where + ": " + error.context());
    }
}

void InputController::handleEvent(EVT::I_Event* event) {
    // A layout may raise any type as an action, carrying only a text: an event of the right
    // type but another class asks for nothing.
    if (event->type == EVT::ET_INPUT_CONTROLLER) {
        // Every controller receives the choice. The one whose name equals the text turns on when
        // value is nonzero; every other controller, or all of them when value is 0, turns off.
        if (const auto* choice = dynamic_cast<EVT::Event_InputController*>(event)) {
            setActive(choice->value != 0 && choice->text == getName());
        }
        return;
    }
    // Inactive controllers ignore area jumps.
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
            // setArea lands without raising anything, so both the leave actions queued by the
            // failed jump and the enter actions of ANYWHERE are discarded.
            m_handler->setArea(ANYWHERE);
        }
    }
    // This sends the leave and enter actions of a successful jump.
    raiseEvents();
}

void InputController::setActive(bool active) {
    SwitchController::ActionList releases;
    // Only a real change resets the area. A repeated activation keeps the current area but still
    // rearms the key guard and tells the renderer.
    if (active != m_active) {
        // The input going up will reach the controller taking over, not this one, so what
        // is held here is let go now.
        if (!active) {
            // Releases are gathered before the area is reset and raised at the end, after m_active
            // has its new value.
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
    // An inactive controller hands the event back unchanged; an active one returns null for every
    // event, including types it does not handle.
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
                // Edges count as inside. A mouse event outside the box is not passed on, so the
                // current area stays as it was.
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
            // After activation, releases are dropped until the first press, so the release of the
            // key that switched to this controller is not taken as its own.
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
        // Enter and leave events only count as input for the jump limit.
        if (dynamic_cast<EVT::Event_EnterLeave*>(event) != nullptr) {
            m_jumpsWithoutInput = 0;
        }
        break;
    default:
        break;
    }
    // This runs for every event type while the controller is active, including types not handled
    // above.
    raiseEvents();
    return nullptr;
}

void InputController::onUpdate(long msecs) {
    // Time does not pass for the switches of an inactive controller.
    if (m_active) {
        m_jumpsWithoutInput = 0;
        m_handler->handleUpdate(msecs);
        raiseEvents();
    }
}

void InputController::onRender() {
    // Areas are drawn whether or not the controller is active.
    m_handler->render();
}

void InputController::setIgnoreTriggerType(TriggerId::TriggerType type) {
    // Only MOUSE has an effect, taking this controller off the bus's mouse events; other types are
    // ignored.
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
        // Each action becomes a string event carrying its id and text; the event exists only for
        // the raiseEvent call.
        EVT::EventWithString event(action.getId(), action.getString());
        EVT::EventBus::instance().raiseEvent(&event, true);
    }
}

} // namespace Input
