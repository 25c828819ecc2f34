#pragma once

#include "Input/TriggerId.h"

#include <string>
#include <vector>

namespace Input {
class SwitchController;
}

namespace Tarvel {

// The game's actions as the player knows them, what the game's input layout binds to each, and
// the keys the player chose instead. The player's keys for an action live in the settings under
// the action's key as a list of the layouts' key names ("KEY_PAUSE == o, ESC"); the list is the
// action's keyboard keys from then on, put in when the game's input is built: a layout key it
// names stays as the layout has it, one it does not name goes, and a key the layout lacks gets
// a switch of its own in every area the action has keys in. Mouse and joypad triggers stay.
// Escape stays a pause key unless another action's list names it, so a list for Pause without
// it (a one-key value of an earlier version) keeps it. No list, or an empty one, is the
// layout's keys. The layout files themselves are never written.
class KeyBindings final {
public:
    struct Action {
        // The event a switch's press raises for it.
        std::string event;
        // The label's key in the configuration.
        std::string labelKey;
        // The settings key of the player's own key; empty for an action no key is bound to.
        std::string settingsKey;
    };
    // What one action is bound to: its label and the triggers, each once, in layout order.
    struct Binding {
        const Action* action;
        std::string label;
        std::vector<Input::TriggerId> triggers;
    };

    // Turn left, turn right, fire, pause (each rebindable) and mouse aiming.
    static const std::vector<Action>& actions();
    // The player's keys for the action, each once, in the order written; none when the player
    // chose none. A name that is no key is left out, with a warning (once).
    static std::vector<unsigned char> chosenKeys(const Action& action);
    // Whether the action keeps the key, although the player's list lacks it, wherever the
    // layout gives it the key and no other action's list names it: Escape for Pause.
    static bool keepsKey(const Action& action, unsigned char key);
    // Puts the player's keys into the switches of the game's layout. A keyboard switch of an
    // action with a list of the player's keeps its key when the list names it; otherwise it
    // takes, with its own times, a key of the list its area lacks, or it goes. A key of the
    // list that an area still lacks gets a copy of the action's first keyboard switch there
    // (times and all); for an action the layout gives no key, a copy of its first other input
    // in each area. Switches of actions without a list, and mouse, joypad and pointer
    // triggers, are left as they are.
    static void apply(Input::SwitchController& switches);
    // The bindings of every action as the game would build them from the layout, the
    // player's keys applied; keys come first, then the other triggers in layout order. A layout
    // that cannot be read gives bindings without triggers (the game itself says what is wrong with
    // it when it starts).
    static std::vector<Binding> read(const std::string& layoutFile);
    // The inputs whose press raises the event, each once, in layout order.
    static std::vector<Input::TriggerId> triggersOf(const Input::SwitchController& switches,
                                                    int eventId);
    // The action other than except whose keys include key, or null.
    static const Action* keyUser(const std::vector<Binding>& bindings, unsigned char key,
                                 const Action* except);
    // The binding's keys, in order.
    static std::vector<unsigned char> keys(const Binding& binding);
    // The action's keys once the player has chosen the key: added to the binding's keys
    // (unchanged when it is one of them), or replacing them, except those the action keeps
    // (keepsKey), which follow it.
    static std::vector<unsigned char> keysWith(const Binding& binding, unsigned char key,
                                               bool replace);
    // The keys a replacement would take away from the binding: all but those it keeps.
    static std::vector<unsigned char> replacedKeys(const Binding& binding);
    // The settings' text of a list of keys: "o, ESC"; empty for none.
    static std::string keysText(const std::vector<unsigned char>& keys);
    // "Left", "A", "Space", "Left mouse button", "Joypad button 1".
    static std::string readableName(const Input::TriggerId& trigger);
    // The layout's name of a key ("a", "SPACE"), as the settings keep it.
    static std::string keyText(unsigned char key);
};

} // namespace Tarvel
