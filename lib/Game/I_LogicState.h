#pragma once

#include <string>

namespace Game {

// One phase of the program. onUpdate returns the exit code: empty text to stay, anything else
// to leave for the state that the controller's transition list names.
class I_LogicState {
public:
    virtual ~I_LogicState() = default;

    // Most states have nothing to do when the game pauses or resumes.
    virtual void setPause(bool /*paused*/) {}
    virtual void onEnter(const std::string& fromState, const std::string& exitCode) = 0;
    virtual std::string onUpdate(long elapsed) = 0;
    // Tears down what onEnter built; called by the state itself, never by the controller.
    virtual void doExit(const std::string& exitCode) = 0;
};

} // namespace Game
