#pragma once

#include "Game/I_LogicController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game {

class I_LogicState;

// The named state machine: owns the states, runs the current one on every update and moves on
// when it reports an exit code.
class LogicController : public I_LogicController {
public:
    // Exit code and the name of the state it leads to.
    using Transition = std::pair<std::string, std::string>;
    using Transitions = std::vector<Transition>;

    // The code looked for when a state's exit code has no transition of its own.
    static const std::string ANY_CODE;

    struct Info {
        std::string name;
        std::unique_ptr<I_LogicState> state;
        Transitions transitions;
    };

    LogicController();
    LogicController(const LogicController&) = delete;
    LogicController& operator=(const LogicController&) = delete;
    // Deletes the states, the last registered first.
    ~LogicController() override;

    void setPause(bool paused) override;
    void onUpdate(long elapsed) override;
    // The state first registered under the name, or null.
    virtual I_LogicState* getState(const std::string& name) const;

    // Takes ownership of the state. The first state registered under a name wins every lookup.
    void add(const std::string& name, I_LogicState* state, const Transitions& transitions);

private:
    // Index of the first record with the name, or -1.
    int findState(const std::string& name) const;
    // With "TRACE_STATES" set, each change of state goes to the trace at once,
    void trace(const std::string& from, const std::string& to, const std::string& code) const;
    // and the state that ends a pass changed, once the pass's frame is shown.
    void traceFrame() const;

    std::vector<Info> m_states;
    int m_current = -1;
};

} // namespace Game
