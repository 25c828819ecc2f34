/*
 * Works out which keys, mouse buttons and joypad inputs each game action is bound to, and puts the
 * player's chosen keys into a switch layout. The actions table drives everything. chosenKey reads
 * an action's key from the settings, and apply rewrites the matching keyboard switches with it.
 * read loads a layout into a throwaway input controller, applies the keys, and collects each
 * action's distinct triggers. keyUser finds clashes in those bindings, and readableName turns a
 * trigger into the text a menu shows.
 */
#include "KeyBindings.h"

#include "CFG/Global.h"
#include "Devices/JoypadStrings.h"
#include "Devices/KeyboardStrings.h"
#include "EVT/Event_Key.h"
#include "Input/ActionId.h"
#include "Input/InputController.h"
#include "Input/Switch.h"
#include "Input/SwitchController.h"
#include "Util/Warning.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Tarvel {

namespace {

// Turns the action's event text into the numeric id that switches compare their press action
// against.
int eventId(const KeyBindings::Action& action) {
    return Input::ActionId::fromText(action.event).getId();
}

std::string keyName(unsigned char key) {
    using K = EVT::Event_Key;
    // Named keys come first, so Space (0x20) and the arrow and editing keys never fall through to
    // the character or layout-text cases below.
    static const std::map<unsigned char, std::string> l_names = {{K::KEY_LEFT, "Left"},
                                                                 {K::KEY_RIGHT, "Right"},
                                                                 {K::KEY_UP, "Up"},
                                                                 {K::KEY_DOWN, "Down"},
                                                                 {K::KEY_HOME, "Home"},
                                                                 {K::KEY_END, "End"},
                                                                 {K::KEY_INSERT, "Insert"},
                                                                 {K::KEY_PAGE_UP, "Page up"},
                                                                 {K::KEY_PAGE_DOWN, "Page down"},
                                                                 {K::KEY_RETURN, "Return"},
                                                                 {K::KEY_ESC, "Escape"},
                                                                 {K::KEY_SPACE, "Space"},
                                                                 {K::KEY_KP_ENTER, "Keypad Enter"}};
    if (const auto found = l_names.find(key); found != l_names.end()) {
        return found->second;
    }
    // Keypad keys lose the layout text's two-letter prefix: "KP5" becomes "Keypad 5".
    if (key >= K::KEY_KP0 && key <= K::KEY_KP_EQUAL) {
        // "KP5", "KP+": the keypad's own keys.
        return "Keypad " + KeyBindings::keyText(key).substr(2);
    }
    // Printable characters other than space show as their upper-case letter, so 'a' reads "A";
    // anything else falls back to the layout's own text.
    if (key > 0x20 && key < 0x7f) {
        return std::string(1, static_cast<char>(std::toupper(key)));
    }
    return KeyBindings::keyText(key);
}

// The argument is a button mask: 1, 2 and 4 get names, and any other mask, such as 3 for left and
// right together, reads "Mouse buttons 3".
std::string mouseName(int buttons) {
    static const std::map<int, std::string> l_names = {
        {1, "Left mouse button"}, {2, "Right mouse button"}, {4, "Middle mouse button"}};
    const auto found = l_names.find(buttons);
    return found != l_names.end() ? found->second : "Mouse buttons " + std::to_string(buttons);
}

// Flags 1, 2, 4 and 8 are the directions, and 16, 32, 64 and 128 are buttons 1 to 4 (32 gives
// "Joypad button 2"). Any other flag uses the joypad mapping's text.
std::string joypadName(int flag) {
    static const std::map<int, std::string> l_names = {
        {1, "Joypad up"}, {2, "Joypad down"}, {4, "Joypad left"}, {8, "Joypad right"}};
    if (const auto found = l_names.find(flag); found != l_names.end()) {
        return found->second;
    }
    for (int button = 0; button < 4; ++button) {
        if (flag == (16 << button)) {
            return "Joypad button " + std::to_string(button + 1);
        }
    }
    return "Joypad " + Devices::JoypadStrings::instance().jpadMapping().toText(flag);
}

} // namespace

const std::vector<KeyBindings::Action>& KeyBindings::actions() {
    // The order here is the order that bindings are read and listed in. Mouse aiming has no
    // settings key, so it never gets a chosen key and keyUser never reports it.
    static const std::vector<Action> l_actions = {
        {"START_TURN_CCW", "CONTROLS_TURN_LEFT", "KEY_TURN_LEFT"},
        {"START_TURN_CW", "CONTROLS_TURN_RIGHT", "KEY_TURN_RIGHT"},
        {"FIRE", "CONTROLS_FIRE", "KEY_FIRE"},
        {"PAUSE", "CONTROLS_PAUSE", "KEY_PAUSE"},
        {"MOUSE_AIM", "CONTROLS_MOUSE_AIM", ""}};
    return l_actions;
}

std::string KeyBindings::keyText(unsigned char key) {
    return Devices::KeyboardStrings::instance().keyMapping().toText(key);
}

// A return of 0 means "keep the layout's keys". This covers an action with no settings key, an
// unset value, and a value that maps to KEY_NONE or less, or to more than 255. The last case is
// warned about only once.
unsigned char KeyBindings::chosenKey(const Action& action) {
    if (action.settingsKey.empty()) {
        return 0;
    }
    const std::string text = CFG::get(action.settingsKey);
    if (text.empty()) {
        return 0;
    }
    const int key = Devices::KeyboardStrings::instance().keyMapping().toValue(text);
    if (key <= EVT::Event_Key::KEY_NONE || key > 255) {
        Util::warnOnce("Settings: " + action.settingsKey + " \"" + text +
                       "\" names no key, so the input layout's keys are used");
        return 0;
    }
    return static_cast<unsigned char>(key);
}

// Switches are numbered from 1, and the count is read again on each pass because switches can be
// deleted during the loop. Only keyboard switches whose press raises the action are touched.
void KeyBindings::apply(Input::SwitchController& switches) {
    for (const Action& action : actions()) {
        const unsigned char key = chosenKey(action);
        if (key == 0) {
            continue;
        }
        const int id = eventId(action);
        // The areas whose switch already took the key.
        std::vector<std::string> rebound;
        // The counter is not advanced after a delete, so the next check reads whatever switch now
        // holds that number.
        for (int number = 1; number <= switches.getNumSwitches();) {
            Input::Switch* item = switches.getSwitch(number);
            const Input::TriggerId& old = item->getTriggerId();
            if (old.getType() != Input::TriggerId::KEY || item->getPressActionId().getId() != id) {
                ++number;
                continue;
            }
            const std::string& area = item->getTriggerAreaId();
            // A second keyboard switch for the same action in an area that already took the key
            // would only repeat it, so it is deleted.
            if (std::find(rebound.begin(), rebound.end(), area) != rebound.end()) {
                switches.deleteSwitch(number);
                continue;
            }
            rebound.push_back(area);
            Input::TriggerId trigger = Input::TriggerId::forKey(key);
            // The new trigger keeps the old one's press, repeat and hold timings, so only the key
            // changes.
            trigger.setTimes(old.getFirstPressMSecs(), old.getRepeatPressMSecs(),
                             old.getHoldDelayMSecs(), old.getRepeatHoldMSecs());
            item->setTriggerId(trigger);
            ++number;
        }
    }
}

// Every action gets a binding with its label even if the layout fails to load. This lets a menu
// list all actions either way.
std::vector<KeyBindings::Binding> KeyBindings::read(const std::string& layoutFile) {
    std::vector<Binding> bindings;
    for (const Action& action : actions()) {
        bindings.push_back({&action, CFG::get(action.labelKey), {}});
    }
    // The controller is never made active: it only reads the layout as the game's does.
    Input::InputController controller("GAME", nullptr);
    if (!controller.init(layoutFile, nullptr)) {
        return bindings;
    }
    Input::SwitchController& switches = controller.getSwitchController();
    apply(switches);
    for (Binding& binding : bindings) {
        const int id = eventId(*binding.action);
        // Switches are scanned in layout order, so each action's triggers appear in the order the
        // layout gives them, with the chosen key already in place.
        for (int number = 1; number <= switches.getNumSwitches(); ++number) {
            const Input::Switch* item = switches.getSwitch(number);
            // An action whose event text yields id 0 collects no triggers at all.
            if (id == 0 || item->getPressActionId().getId() != id) {
                continue;
            }
            const Input::TriggerId& trigger = item->getTriggerId();
            // Triggers are compared by their text, so a key bound in several areas is listed once.
            if (std::none_of(binding.triggers.begin(), binding.triggers.end(),
                             [&trigger](const Input::TriggerId& seen) {
                                 return seen.toText() == trigger.toText();
                             })) {
                binding.triggers.push_back(trigger);
            }
        }
    }
    return bindings;
}

// Returns the first action, in the actions table's order, that already uses the key. Passing the
// action being rebound as except stops it from clashing with itself.
const KeyBindings::Action* KeyBindings::keyUser(const std::vector<Binding>& bindings,
                                                unsigned char key, const Action* except) {
    for (const Binding& binding : bindings) {
        if (binding.action == except || binding.action->settingsKey.empty()) {
            continue;
        }
        for (const Input::TriggerId& trigger : binding.triggers) {
            if (trigger.getType() == Input::TriggerId::KEY && trigger.getKey() == key) {
                return binding.action;
            }
        }
    }
    return nullptr;
}

std::string KeyBindings::readableName(const Input::TriggerId& trigger) {
    switch (trigger.getType()) {
    case Input::TriggerId::KEY:
        return keyName(trigger.getKey());
    case Input::TriggerId::MOUSE:
        return mouseName(trigger.getMouseButton());
    case Input::TriggerId::JPAD:
        return joypadName(trigger.getJPadFlag());
    case Input::TriggerId::DWELL:
        // A dwell trigger has no key or button, so it shows the configured label instead.
        return CFG::get("CONTROLS_DWELL");
    default:
        return trigger.toText();
    }
}

} // namespace Tarvel
