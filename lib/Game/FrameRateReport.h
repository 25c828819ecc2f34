#pragma once

#include "EVT/I_EventConsumer.h"

#include <functional>
#include <iosfwd>

namespace Game {

// An opt-in diagnostic ("FPS_REPORT"): counts the passes of the main loop by their "RENDER"
// and writes "FPS: <rate>" to the stream once a period has passed. The time is read from a
// clock of its own, as the loop's elapsed milliseconds are too coarse at high rates.
class FrameRateReport : public EVT::I_EventConsumer {
public:
    // Seconds from any fixed start.
    using Clock = std::function<double()>;

    // Subscribes to "RENDER"; without a clock, a steady clock is used.
    FrameRateReport(std::ostream& out, double periodSeconds, Clock clock = nullptr);
    FrameRateReport(const FrameRateReport&) = delete;
    FrameRateReport& operator=(const FrameRateReport&) = delete;
    ~FrameRateReport() override;

    void handleEvent(EVT::I_Event* event) override;
    // One pass drawn.
    void frame();

private:
    std::ostream& m_out;
    double m_period;
    Clock m_clock;
    bool m_started = false;
    double m_start = 0.0;
    unsigned long m_frames = 0;
};

} // namespace Game
