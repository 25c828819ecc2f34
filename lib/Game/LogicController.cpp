#include "Game/LogicController.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Game/I_LogicState.h"

#include <iostream>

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
        m_states.pop_back();
    }
}

void LogicController::add(const std::string& name, I_LogicState* state,
                          const Transitions& transitions) {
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
        m_states[m_current].state->setPause(paused);
    }
}

void LogicController::onUpdate(long elapsed) {
    if (m_states.empty()) {
        return;
    }
    if (m_current < 0) {
        m_current = 0;
        trace("", m_states[0].name, "");
        m_states[0].state->onEnter("", "");
    }
    std::string code = m_states[m_current].state->onUpdate(elapsed);
    if (code.empty()) {
        return;
    }
    // Looked up again: a state may register further states while it runs.
    const Info& current = m_states[m_current];
    const Transition* transition = findTransition(current.transitions, code);
    if (!transition) {
        code = ANY_CODE;
        transition = findTransition(current.transitions, code);
    }
    int next = transition ? findState(transition->second) : -1;
    if (next < 0) {
        next = (m_current + 1) % static_cast<int>(m_states.size());
    }
    const std::string leaving = current.name;
    trace(leaving, m_states[next].name, code);
    m_states[next].state->onEnter(leaving, code);
    m_current = next;
}

void LogicController::trace(const std::string& from, const std::string& to,
                            const std::string& code) const {
    // An opt-in diagnostic for whole-program tests and for finding one's way in a new game.
    if (CFG::parser().getFlag("TRACE_STATES")) {
        std::cerr << "STATE: " << from << " -> " << to << " (" << code << ")" << std::endl;
    }
}

} // namespace Game
