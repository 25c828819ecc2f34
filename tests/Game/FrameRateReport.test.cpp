#include "Game/FrameRateReport.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

// A clock the test moves by hand.
struct FakeClock {
    double now = 0.0;
    Game::FrameRateReport::Clock clock() {
        return [this] { return now; };
    }
};

TEST(FrameRateReport, WritesTheRateOfEachPeriodCountedFromTheFirstPass) {
    for (const int rate : {30, 250}) {
        std::ostringstream out;
        FakeClock time;
        time.now = 1000.0;
        Game::FrameRateReport report(out, 2.0, time.clock());
        // A slow first pass (loading) does not count: the period starts with it.
        report.frame();
        for (int i = 1; i <= 2 * rate; ++i) {
            time.now = 1000.0 + static_cast<double>(i) / rate;
            report.frame();
        }
        const std::string first = "FPS: " + std::to_string(rate) + ".0\n";
        EXPECT_EQ(out.str(), first);
        // The next period starts where the last one ended, so a stall shows in its rate.
        time.now += 5.0;
        report.frame();
        EXPECT_EQ(out.str(), first + "FPS: 0.2\n");
    }
}

TEST(FrameRateReport, CountsRenderEventsUntilItGoes) {
    std::ostringstream out;
    FakeClock time;
    EVT::EventBus& bus = EVT::EventBus::instance();
    auto report = std::make_unique<Game::FrameRateReport>(out, 1.0, time.clock());
    for (int i = 0; i <= 10; ++i) {
        time.now = i * 0.1;
        bus.raiseEvent(EVT::ET_RENDER, false);
        bus.raiseEvent(EVT::ET_UPDATE, false); // not a pass of its own
    }
    EXPECT_EQ(out.str(), "FPS: 10.0\n");
    report.reset();
    bus.raiseEvent(EVT::ET_RENDER, false); // no consumer left behind
    EXPECT_EQ(out.str(), "FPS: 10.0\n");
}

} // namespace
