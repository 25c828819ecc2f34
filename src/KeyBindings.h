#pragma once

#include "Input/TriggerId.h"

#include <string>
#include <vector>

namespace Input {
class SwitchController;
}

namespace Tarvel {

// The game's actions as the player knows them, what the game's input layout binds to each, and
// the keys the player chose instead. A chosen key lives in the settings under the action's
// key ("KEY_FIRE == k", written as layouts write keys) and replaces, when the game's input is
// built, the keyboard triggers of every switch whose press raises that action; mouse and joypad
// triggers stay. The layout files themselves are never written.
class KeyBindings {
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
    // The player's key for the action; 0 for none, or for a value that names no key.
    static unsigned char chosenKey(const Action& action);
    // Puts the player's keys into the switches of the game's layout, keeping each switch's
    // times. Where an action had several keys in one area, the first switch takes the key and
    // the others, which would now repeat it, are dropped.
    static void apply(Input::SwitchController& switches);
    // The bindings of every action as the game would build them from the layout, the
    // player's keys applied. A layout that cannot be read gives bindings without triggers
    // (the game itself says what is wrong with it when it starts).
    static std::vector<Binding> read(const std::string& layoutFile);
    // The action other than except whose keys include key, or null.
    static const Action* keyUser(const std::vector<Binding>& bindings, unsigned char key,
                                 const Action* except);
    // "Left", "A", "Space", "Left mouse button", "Joypad button 1".
    static std::string readableName(const Input::TriggerId& trigger);
    // The layout's name of a key ("a", "SPACE"), as the settings keep it.
    static std::string keyText(unsigned char key);
};

} // namespace Tarvel
