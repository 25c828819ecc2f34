#include "Game/FrameTrace.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"

#include <iostream>

namespace Game {

namespace {

// A frame holds few lines; a loop that draws without ever showing must not hoard them.
constexpr std::size_t MAX_HELD = 256;

} // namespace

FrameTrace::FrameTrace(std::ostream& out) : m_out(out) {}

bool FrameTrace::enabled() const {
    return CFG::parser().getFlag("TRACE_STATES");
}

void FrameTrace::now(const std::string& line) {
    if (enabled()) {
        m_out << line << std::endl;
    }
}

void FrameTrace::onFrameShown(const std::string& line) {
    if (enabled() && m_held.size() < MAX_HELD) {
        m_held.push_back(line);
    }
}

void FrameTrace::frameShown() {
    for (const std::string& line : m_held) {
        m_out << line << '\n';
    }
    if (!m_held.empty()) {
        m_out.flush();
        m_held.clear();
    }
}

FrameTrace& frameTrace() {
    static FrameTrace l_trace(std::cerr);
    return l_trace;
}

} // namespace Game
