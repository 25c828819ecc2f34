/*
 * Runs the registered states as a machine. The first state registered is entered on the first
 * update, and each update runs the current state; a non-empty exit code moves to the state named
 * by that code's transition, else by the "*" transition, else to the next record in order,
 * wrapping to the first. The state being left is never told.
 */
#include "Game/LogicController.h"

#include "Game/FrameTrace.h"
#include "Game/I_LogicState.h"

namespace Game {

const std::string LogicController::ANY_CODE = "*";

namespace {

const LogicController::Transition* findTransition(const LogicController::Transitions& list,
                                                  const std::string& code) {
    for (const LogicController::Transition& t : list) {
        if (t.first == code) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace

LogicController::LogicController() = default;

LogicController::~LogicController() {
    // A vector gives no order of destruction of its own; the states were made in order and
    // go in reverse.
    while (!m_states.empty()) {
        // Each pop_back deletes one state through its unique_ptr, so the last registered goes
        // first.
        m_states.pop_back();
    }
}

void LogicController::add(const std::string& name, I_LogicState* state,
                          const Transitions& transitions) {
    // Duplicate names are kept; a later record cannot be found by name but can still be reached by
    // the fallback to the next record.
    m_states.push_back(Info{name, std::unique_ptr<I_LogicState>(state), transitions});
}

I_LogicState* LogicController::getState(const std::string& name) const {
    const int index = findState(name);
    return index < 0 ? nullptr : m_states[index].state.get();
}

int LogicController::findState(const std::string& name) const {
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        if (m_states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void LogicController::setPause(bool paused) {
    if (m_current >= 0) {
        // Before the first update no state is current, so a pause is dropped.
        m_states[m_current].state->setPause(paused);
    }
}

void LogicController::onUpdate(long elapsed) {
    if (m_states.empty()) {
        return;
    }
    const bool entering = m_current < 0;
    if (entering) {
        // A state is entered and runs its first update in the same pass.
        m_current = 0;
        trace("", m_states[0].name, "");
        m_states[0].state->onEnter("", "");
    }
    std::string code = m_states[m_current].state->onUpdate(elapsed);
    if (code.empty()) {
        if (entering) {
            // A state that was just entered and stays still gets its frame traced.
            traceFrame();
        }
        return;
    }
    // Looked up again: a state may register further states while it runs.
    const Info& current = m_states[m_current];
    const Transition* transition = findTransition(current.transitions, code);
    if (!transition) {
        // From here the code is "*", so both the trace and onEnter receive "*" and not the state's
        // own code.
        code = ANY_CODE;
        transition = findTransition(current.transitions, code);
    }
    int next = transition ? findState(transition->second) : -1;
    if (next < 0) {
        // With three states and state 2 current, an unmatched code or an unknown target leads to
        // state 0.
        next = (m_current + 1) % static_cast<int>(m_states.size());
    }
    // The name is copied before onEnter, which may register states and so move the records that
    // current refers to.
    const std::string leaving = current.name;
    trace(leaving, m_states[next].name, code);
    m_states[next].state->onEnter(leaving, code);
    m_current = next;
    traceFrame();
}

void LogicController::trace(const std::string& from, const std::string& to,
                            const std::string& code) const {
    FrameTrace& out = frameTrace();
    if (!out.enabled()) {
        return;
    }
    out.now("STATE: " + from + " -> " + to + " (" + code + ")");
}

void LogicController::traceFrame() const {
    // The state that changed in this pass draws its views in the same pass.
    if (FrameTrace& out = frameTrace(); out.enabled()) {
        out.onFrameShown("FRAME: " + m_states[m_current].name);
    }
}

} // namespace Game
