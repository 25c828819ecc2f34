/*
 * Maps the player's settings lists of keys onto the input layout. chosenKeys parses one action's
 * settings value into key codes, and chosenLists removes keys another action owns and warns about
 * them. apply then rewrites the SwitchController's keyboard switches so each action with a list
 * has exactly those keys in every area it is used in. read runs this against a layout file to give
 * one Binding per action with its triggers, which keys, keysWith, replacedKeys, keysText and
 * keyUser work on; readableName gives each trigger's shown name.
 */
#include "profile/KeyBindings.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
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
#include <string>
#include <utility>
#include <vector>

namespace Tarvel {

namespace {

// An id of 0 is treated as no action: apply, triggersOf and chosenLists all skip it.
int eventId(const KeyBindings::Action& action) {
    return Input::ActionId::fromText(action.event).getId();
}

std::string keyName(unsigned char key) {
    using K = EVT::Event_Key;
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
    // Named keys come first; the checks below only see keys this table lacks.
    if (const auto found = l_names.find(key); found != l_names.end()) {
        return found->second;
    }
    if (key >= K::KEY_KP0 && key <= K::KEY_KP_EQUAL) {
        // "KP5", "KP+": the keypad's own keys.
        return "Keypad " + KeyBindings::keyText(key).substr(2);
    }
    // Printable ASCII from '!' to '~' is shown uppercased, so 'a' becomes "A".
    if (key > 0x20 && key < 0x7f) {
        return std::string(1, static_cast<char>(std::toupper(key)));
    }
    // Anything else keeps the keyboard mapping's own text.
    return KeyBindings::keyText(key);
}

// The names of a list as the settings write it: "o, ESC", "PAGE UP, a". The comma key is
// named "," and stands alone between separators: "a, ,, b" is a, comma and b.
std::vector<std::string> keyNames(const std::string& text) {
    std::vector<std::string> names;
    const auto space = [&text](std::size_t at) {
        return std::isspace(static_cast<unsigned char>(text[at])) != 0;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && space(at)) {
            ++at;
        }
        if (at >= text.size()) {
            break;
        }
        // A name that starts with a comma is the comma key, one character long; any other name
        // runs to the next comma or the end. Trace of "o, ESC": "o" ends at the comma at 1, the
        // comma and the space are skipped, and "ESC" runs to the end.
        std::size_t end = text[at] == ',' ? at + 1 : std::min(text.find(',', at), text.size());
        std::size_t last = end;
        while (last > at && space(last - 1)) {
            --last;
        }
        names.push_back(text.substr(at, last - at));
        at = end;
        while (at < text.size() && space(at)) {
            ++at;
        }
        // Skips one separating comma only, so a comma right after it starts the next name.
        if (at < text.size() && text[at] == ',') {
            ++at;
        }
    }
    return names;
}

std::string mouseName(int buttons) {
    // Keyed by button mask; a combination such as 3 falls back to "Mouse buttons 3".
    static const std::map<int, std::string> l_names = {
        {1, "Left mouse button"}, {2, "Right mouse button"}, {4, "Middle mouse button"}};
    const auto found = l_names.find(buttons);
    return found != l_names.end() ? found->second : "Mouse buttons " + std::to_string(buttons);
}

std::string joypadName(int flag) {
    static const std::map<int, std::string> l_names = {
        {1, "Joypad up"}, {2, "Joypad down"}, {4, "Joypad left"}, {8, "Joypad right"}};
    if (const auto found = l_names.find(flag); found != l_names.end()) {
        return found->second;
    }
    for (int button = 0; button < 4; ++button) {
        // The button flags are 16, 32, 64 and 128, named buttons 1 to 4; any other flag is named
        // by the joypad mapping.
        if (flag == (16 << button)) {
            return "Joypad button " + std::to_string(button + 1);
        }
    }
    return "Joypad " + Devices::JoypadStrings::instance().jpadMapping().toText(flag);
}

// Where the action's list was written, for a warning: the command line, the settings file (which
// the overriding store is read from) or the game's configuration.
std::string whereWritten(const KeyBindings::Action& action) {
    std::string before;
    // A command-line value is reported first. Next, a key the overriding store lacks is put down
    // to the game's configuration. Only otherwise is the settings file named, by SETTINGS_FILE
    // when it is set.
    if (CFG::getBeforeRunOverride(action.settingsKey, before)) {
        return "on the command line";
    }
    if (CFG::getDefaultOverrides()->get(action.settingsKey).empty()) {
        return "in the game's configuration";
    }
    const std::string file = CFG::get("SETTINGS_FILE");
    return file.empty() ? "in the settings" : "in the settings file " + file;
}

std::string labelOf(const KeyBindings::Action& action) {
    const std::string label = CFG::get(action.labelKey);
    // An action without a label shows its settings key instead.
    return label.empty() ? action.settingsKey : label;
}

bool contains(const std::vector<unsigned char>& keys, unsigned char key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The player's lists of every action, without the keys that another action has: a key that
// another action's list names, or that the layout gives another action without a list, is
// refused as the keys page refuses it, so one press never does two things. A list written by
// hand may hold such a key; a warning names it, both actions and where the list was written.
// A list left empty gives its action the layout's keys, which may refuse keys of other lists
// in turn, so the refusing goes on until nothing changes. A key named twice in one list is
// harmless, and Escape, which Pause keeps only while no other list names it, never clashes.
std::vector<std::vector<unsigned char>> chosenLists(const Input::SwitchController& switches) {
    const std::vector<KeyBindings::Action>& all = KeyBindings::actions();
    std::vector<std::vector<unsigned char>> lists;
    // Holds the keys each action's KEY switches carry in the layout, which stand in for an empty
    // list; an id of 0 leaves them empty.
    std::vector<std::vector<unsigned char>> layoutKeys(all.size());
    for (std::size_t index = 0; index < all.size(); ++index) {
        lists.push_back(KeyBindings::chosenKeys(all[index]));
        const int id = eventId(all[index]);
        for (int number = 1; id != 0 && number <= switches.getNumSwitches(); ++number) {
            const Input::Switch* item = switches.getSwitch(number);
            if (item->getPressActionId().getId() == id &&
                item->getTriggerId().getType() == Input::TriggerId::KEY) {
                layoutKeys[index].push_back(item->getTriggerId().getKey());
            }
        }
    }
    const auto has = [&](std::size_t index, unsigned char key) {
        // An action without a settings key never owns a key here, and an empty list means the
        // layout's keys.
        return !all[index].settingsKey.empty() &&
               contains(lists[index].empty() ? layoutKeys[index] : lists[index], key);
    };
    struct Refusal {
        std::size_t action;
        unsigned char key;
        std::size_t other;
    };
    std::vector<Refusal> refusals;
    // Each round reads only the previous round's lists and writes into next, so two lists naming
    // the same key both lose it in the same round. For example, FIRE and PAUSE both listing Space
    // end with neither list holding it. Lists only shrink, so the loop ends.
    for (bool changed = true; changed;) {
        changed = false;
        std::vector<std::vector<unsigned char>> next = lists;
        for (std::size_t index = 0; index < all.size(); ++index) {
            for (const unsigned char key : lists[index]) {
                for (std::size_t other = 0; other < all.size(); ++other) {
                    if (other != index && has(other, key)) {
                        refusals.push_back({index, key, other});
                        std::erase(next[index], key);
                        changed = true;
                        // One refusal per key is enough; the other actions that also hold it are
                        // not recorded.
                        break;
                    }
                }
            }
        }
        lists = std::move(next);
    }
    // Warnings wait until the loop ends, so each message can tell whether its list ended up empty.
    for (const Refusal& refusal : refusals) {
        const KeyBindings::Action& action = all[refusal.action];
        const std::string label = labelOf(action);
        Util::warnOnce(action.settingsKey + " == " + CFG::get(action.settingsKey) + " " +
                       whereWritten(action) + ": " + keyName(refusal.key) + " is a key of " +
                       labelOf(all[refusal.other]) + " too, so " + label +
                       (lists[refusal.action].empty() ? " keeps the input layout's keys"
                                                      : " does not take it"));
    }
    return lists;
}

} // namespace

const std::vector<KeyBindings::Action>& KeyBindings::actions() {
    // chosenLists, apply and read index their lists and Bindings by position in this vector, so
    // its order is theirs.
    static const std::vector<Action> l_actions = {
        {"START_TURN_CCW", "CONTROLS_TURN_LEFT", "KEY_TURN_LEFT"},
        {"START_TURN_CW", "CONTROLS_TURN_RIGHT", "KEY_TURN_RIGHT"},
        {"FIRE", "CONTROLS_FIRE", "KEY_FIRE"},
        {"PAUSE", "CONTROLS_PAUSE", "KEY_PAUSE"},
        {"MOUSE_AIM", "CONTROLS_MOUSE_AIM", ""}};
    return l_actions;
}

std::string KeyBindings::keyText(unsigned char key) {
    // Uses the same mapping that chosenKeys reads names through with toValue.
    return Devices::KeyboardStrings::instance().keyMapping().toText(key);
}

std::vector<unsigned char> KeyBindings::chosenKeys(const Action& action) {
    std::vector<unsigned char> keys;
    if (action.settingsKey.empty()) {
        return keys;
    }
    const std::string text = CFG::get(action.settingsKey);
    std::vector<std::string> unknown;
    for (const std::string& name : keyNames(text)) {
        const int key = Devices::KeyboardStrings::instance().keyMapping().toValue(name);
        // Values not above KEY_NONE or above 255 do not fit an unsigned char key code and count as
        // unknown; a key named twice is kept once.
        if (key <= EVT::Event_Key::KEY_NONE || key > 255) {
            unknown.push_back(name);
        } else if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(static_cast<unsigned char>(key));
        }
    }
    const std::string where = "Settings: " + action.settingsKey + " \"" + text + "\"";
    // When every name is unknown, the list is empty and the layout applies, so a single warning
    // says so; otherwise each unknown name gets its own. An empty value has no names and warns
    // nothing.
    if (keys.empty() && !unknown.empty()) {
        Util::warnOnce(where + " names no key, so the input layout's keys are used");
    } else {
        for (const std::string& name : unknown) {
            Util::warnOnce(where + ": \"" + name + "\" names no key and is left out");
        }
    }
    return keys;
}

bool KeyBindings::keepsKey(const Action& action, unsigned char key) {
    // Only Pause keeps a key outside its list, and only Escape. apply leaves it on while no other
    // list names it, and keysWith and replacedKeys spare it.
    return action.event == "PAUSE" && key == EVT::Event_Key::KEY_ESC;
}

void KeyBindings::apply(Input::SwitchController& switches) {
    const std::vector<Action>& all = actions();
    // Worked out once before any switch changes, so each action's layout keys are judged on the
    // layout as loaded.
    const std::vector<std::vector<unsigned char>> chosen = chosenLists(switches);
    for (std::size_t index = 0; index < all.size(); ++index) {
        const std::vector<unsigned char>& list = chosen[index];
        const Action& action = all[index];
        const int id = eventId(action);
        // An empty list leaves the layout's switches for the action as they are.
        if (list.empty() || id == 0) {
            continue;
        }
        const auto named = [](const std::vector<unsigned char>& keys, unsigned char key) {
            return std::find(keys.begin(), keys.end(), key) != keys.end();
        };
        // A key stays when the list names it, or when it is Pause's Escape and no other chosen
        // list takes it.
        const auto wanted = [&](unsigned char key) {
            if (named(list, key)) {
                return true;
            }
            if (!keepsKey(action, key)) {
                return false;
            }
            for (std::size_t other = 0; other < all.size(); ++other) {
                if (other != index && named(chosen[other], key)) {
                    return false;
                }
            }
            return true;
        };
        const auto isKey = [id](const Input::Switch* item) {
            return item->getPressActionId().getId() == id &&
                   item->getTriggerId().getType() == Input::TriggerId::KEY;
        };

        // Each area the action has a keyboard switch in: the first of them, which a key the
        // area lacks is copied from, and the keys of the list it lacks.
        struct Area {
            std::string name;
            // A copy of the area's first switch for the action, so added switches keep its area,
            // action and timings.
            Input::Switch model;
            // Starts as the whole list and loses every key a switch in the area already holds;
            // what is left gets assigned or added.
            std::vector<unsigned char> missing;
            // Keys already kept or given in this area, so two switches in one area never end up
            // with the same key.
            std::vector<unsigned char> seen;
        };
        std::vector<Area> areas;
        const auto areaOf = [&areas](const std::string& name) {
            return std::find_if(areas.begin(), areas.end(),
                                [&name](const Area& area) { return area.name == name; });
        };
        for (int number = 1; number <= switches.getNumSwitches(); ++number) {
            const Input::Switch* item = switches.getSwitch(number);
            if (isKey(item) && areaOf(item->getTriggerAreaId()) == areas.end()) {
                // The first key switch met in each area becomes that area's model.
                areas.push_back({item->getTriggerAreaId(), *item, list, {}});
            }
        }
        // An action the layout gives no key at all gets the keys where its other inputs are.
        const bool keyless = areas.empty();
        // Dwell switches give no area; every other trigger type of the action does.
        for (int number = 1; keyless && number <= switches.getNumSwitches(); ++number) {
            const Input::Switch* item = switches.getSwitch(number);
            if (item->getPressActionId().getId() == id &&
                item->getTriggerId().getType() != Input::TriggerId::DWELL &&
                areaOf(item->getTriggerAreaId()) == areas.end()) {
                areas.push_back({item->getTriggerAreaId(), *item, list, {}});
            }
        }
        for (int number = 1; number <= switches.getNumSwitches(); ++number) {
            const Input::Switch* item = switches.getSwitch(number);
            if (isKey(item)) {
                // Every area holding a key switch of this action was added above, so areaOf finds
                // it here.
                std::vector<unsigned char>& missing = areaOf(item->getTriggerAreaId())->missing;
                missing.erase(
                    std::remove(missing.begin(), missing.end(), item->getTriggerId().getKey()),
                    missing.end());
            }
        }

        // A switch keeps its key when it is wanted and its area has not kept it already; else
        // it takes a key its area lacks, or goes.
        for (int number = 1; number <= switches.getNumSwitches();) {
            Input::Switch* item = switches.getSwitch(number);
            if (!isKey(item)) {
                ++number;
                continue;
            }
            Area& area = *areaOf(item->getTriggerAreaId());
            const Input::TriggerId& old = item->getTriggerId();
            const unsigned char key = old.getKey();
            if (wanted(key) && !named(area.seen, key)) {
                area.seen.push_back(key);
                ++number;
                continue;
            }
            if (area.missing.empty()) {
                // number is not advanced, so the switch now at this number is read next.
                switches.deleteSwitch(number);
                continue;
            }
            Input::TriggerId trigger = Input::TriggerId::forKey(area.missing.front());
            // The new trigger keeps the old one's press, repeat and hold timings.
            trigger.setTimes(old.getFirstPressMSecs(), old.getRepeatPressMSecs(),
                             old.getHoldDelayMSecs(), old.getRepeatHoldMSecs());
            area.seen.push_back(area.missing.front());
            area.missing.erase(area.missing.begin());
            item->setTriggerId(trigger);
            ++number;
        }
        for (Area& area : areas) {
            const Input::TriggerId& model = area.model.getTriggerId();
            for (const unsigned char key : area.missing) {
                // Each key still missing becomes a new switch copied from the area's model, which
                // keeps its area and action.
                Input::Switch added = area.model;
                Input::TriggerId trigger = Input::TriggerId::forKey(key);
                trigger.setTimes(model.getFirstPressMSecs(), model.getRepeatPressMSecs(),
                                 model.getHoldDelayMSecs(), model.getRepeatHoldMSecs());
                added.setTriggerId(trigger);
                switches.addSwitch(added);
            }
        }
    }
}

std::vector<KeyBindings::Binding> KeyBindings::read(const std::string& layoutFile) {
    std::vector<Binding> bindings;
    for (const Action& action : actions()) {
        // One Binding per action, in actions() order, with its label read from the label key and
        // no triggers until the layout is read.
        bindings.push_back({&action, CFG::get(action.labelKey), {}});
    }
    // The controller is never made active: it only reads the layout as the game's does.
    Input::InputController controller("GAME", nullptr);
    // A layout that fails to load leaves every Binding without triggers.
    if (!controller.init(layoutFile, nullptr)) {
        return bindings;
    }
    Input::SwitchController& switches = controller.getSwitchController();
    // apply's changes stay in this local controller, which is destroyed when read returns.
    apply(switches);
    for (Binding& binding : bindings) {
        binding.triggers = triggersOf(switches, eventId(*binding.action));
        // Key triggers go first, and the layout's order is kept within each group.
        std::stable_partition(binding.triggers.begin(), binding.triggers.end(),
                              [](const Input::TriggerId& trigger) {
                                  return trigger.getType() == Input::TriggerId::KEY;
                              });
    }
    return bindings;
}

std::vector<Input::TriggerId> KeyBindings::triggersOf(const Input::SwitchController& switches,
                                                      int eventId) {
    std::vector<Input::TriggerId> triggers;
    for (int number = 1; eventId != 0 && number <= switches.getNumSwitches(); ++number) {
        const Input::Switch* item = switches.getSwitch(number);
        if (item->getPressActionId().getId() != eventId) {
            continue;
        }
        const Input::TriggerId& trigger = item->getTriggerId();
        // A trigger repeated in another area is listed once, compared by toText.
        if (std::none_of(triggers.begin(), triggers.end(),
                         [&trigger](const Input::TriggerId& seen) {
                             return seen.toText() == trigger.toText();
                         })) {
            triggers.push_back(trigger);
        }
    }
    return triggers;
}

std::vector<unsigned char> KeyBindings::keys(const Binding& binding) {
    std::vector<unsigned char> keys;
    for (const Input::TriggerId& trigger : binding.triggers) {
        // Key triggers only, each key once, in the order of binding.triggers.
        if (trigger.getType() == Input::TriggerId::KEY &&
            std::find(keys.begin(), keys.end(), trigger.getKey()) == keys.end()) {
            keys.push_back(trigger.getKey());
        }
    }
    return keys;
}

std::vector<unsigned char> KeyBindings::keysWith(const Binding& binding, unsigned char key,
                                                 bool replace) {
    std::vector<unsigned char> result = keys(binding);
    // Adding appends the key when it is absent: Pause with P and Escape, plus Q, gives P, Escape,
    // Q.
    if (!replace) {
        if (std::find(result.begin(), result.end(), key) == result.end()) {
            result.push_back(key);
        }
        return result;
    }
    // Replacing drops the key itself and every key the action does not keep, then puts the key
    // first: Pause with P and Escape, replaced by Q, gives Q, Escape.
    result.erase(std::remove_if(result.begin(), result.end(),
                                [&binding, key](unsigned char had) {
                                    return had == key || !keepsKey(*binding.action, had);
                                }),
                 result.end());
    result.insert(result.begin(), key);
    return result;
}

std::vector<unsigned char> KeyBindings::replacedKeys(const Binding& binding) {
    std::vector<unsigned char> result;
    for (const unsigned char had : keys(binding)) {
        // Gives the keys a replace would drop: Pause with P and Escape gives P.
        if (!keepsKey(*binding.action, had)) {
            result.push_back(had);
        }
    }
    return result;
}

std::string KeyBindings::keysText(const std::vector<unsigned char>& keys) {
    std::string text;
    for (const unsigned char key : keys) {
        // Joined with ", ", the separator keyNames splits on.
        text += (text.empty() ? "" : ", ") + keyText(key);
    }
    return text;
}

const KeyBindings::Action* KeyBindings::keyUser(const std::vector<Binding>& bindings,
                                                unsigned char key, const Action* except) {
    for (const Binding& binding : bindings) {
        // Actions without a settings key are skipped, as chosenLists does, so they never count as
        // holding a key.
        if (binding.action == except || binding.action->settingsKey.empty()) {
            continue;
        }
        for (const Input::TriggerId& trigger : binding.triggers) {
            if (trigger.getType() == Input::TriggerId::KEY && trigger.getKey() == key) {
                // The first binding in order that holds the key is returned; nullptr means no
                // other action holds it.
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
        // A dwell trigger shows the configured CONTROLS_DWELL text.
        return CFG::get("CONTROLS_DWELL");
    default:
        // Other trigger types fall back to their own text form.
        return trigger.toText();
    }
}

} // namespace Tarvel
