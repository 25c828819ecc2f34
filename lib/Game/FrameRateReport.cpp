/*
 * Counts render events from the bus and, once a period has passed since the last report, prints
 * frames per second with one decimal and starts the count again.
 */
#include "Game/FrameRateReport.h"

#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/I_Event.h"

#include <chrono>
#include <ostream>

namespace Game {

namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

FrameRateReport::FrameRateReport(std::ostream& out, double periodSeconds, Clock clock)
    : m_out(out), m_period(periodSeconds), m_clock(clock ? std::move(clock) : steadySeconds) {
    EVT::EventBus::instance().addConsumer(EVT::ET_RENDER, this);
}

FrameRateReport::~FrameRateReport() {
    EVT::EventBus::instance().removeConsumer(this);
}

void FrameRateReport::handleEvent(EVT::I_Event* event) {
    if (event->type == EVT::ET_RENDER) {
        frame();
    }
}

void FrameRateReport::frame() {
    const double now = m_clock();
    // The first pass only starts the count: the time before it is start-up, not drawing.
    if (!m_started) {
        m_started = true;
        m_start = now;
        return;
    }
    ++m_frames;
    const double passed = now - m_start;
    // A clock that stands still or goes back never divides by zero or a negative time; e.g. 120
    // frames over 1.02 s with a 1 s period prints 117.6.
    if (passed < m_period || passed <= 0.0) {
        return;
    }
    // The stream's own format is restored so fixed one-decimal output does not leak into later
    // writes.
    const auto flags = m_out.flags();
    const auto precision = m_out.precision();
    m_out << "FPS: " << std::fixed;
    m_out.precision(1);
    m_out << static_cast<double>(m_frames) / passed << std::endl;
    m_out.flags(flags);
    m_out.precision(precision);
    m_start = now;
    m_frames = 0;
}

} // namespace Game
