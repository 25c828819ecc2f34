#include "Game/FrameTrace.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"

#include <iostream>
#include <ostream>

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
        write(line);
    }
}

void FrameTrace::write(const std::string& line) {
    // One write a line: a reader polling the stream never meets half of one.
    m_out << (line + '\n');
    m_out.flush();
}

void FrameTrace::onFrameShown(const std::string& line) {
    if (enabled() && m_held.size() < MAX_HELD) {
        m_held.push_back(line);
    }
}

void FrameTrace::frameShown() {
    for (const std::string& line : m_held) {
        write(line);
    }
    m_held.clear();
}

FrameTrace& frameTrace() {
    static FrameTrace l_trace(std::cerr);
    return l_trace;
}

} // namespace Game
