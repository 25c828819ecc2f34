#include "Game/FramePacer.h"

#include <gtest/gtest.h>

namespace {

// A loop whose frames take `work` seconds to draw and whose waits end `late` seconds after
// the pacer's time, run from `now` for `seconds`: the number of frames shown.
int framesIn(Game::FramePacer& pacer, double& now, double seconds, double work, double late = 0.0) {
    const double end = now + seconds;
    int frames = 0;
    while (now < end) {
        now += work;
        ++frames;
        const double next = pacer.frameShown(now);
        if (next > now) {
            now = next + late;
        }
    }
    return frames;
}

TEST(FramePacer, HoldsTheLoopToTheLimitEvenWhenWaitsEndLate) {
    const struct {
        int limit;
        double work;
        double late;
        int low;
        int high;
    } cases[] = {
        // A fast machine: 60 frames a second, however late the waits end.
        {60, 0.002, 0.0, 599, 601},
        {60, 0.002, 0.001, 599, 601},
        {30, 0.001, 0.0005, 299, 301},
        // Frames slower than the limit are not slowed further.
        {60, 0.025, 0.0, 400, 401},
        // No limit: every frame at once.
        {0, 0.002, 0.0, 5000, 5001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        Game::FramePacer pacer(c.limit, false, 60);
        double now = 0.0;
        const int frames = framesIn(pacer, now, 10.0, c.work, c.late);
        EXPECT_GE(frames, c.low);
        EXPECT_LE(frames, c.high);
    }
}

TEST(FramePacer, ALongFrameIsNotMadeUpWithABurst) {
    Game::FramePacer pacer(50, false, 0);
    double now = 0.0;
    for (int i = 0; i < 10; ++i) {
        now = pacer.frameShown(now + 0.001);
    }
    // Half a second in one frame (a pause of the process, a slow load): the next frame starts
    // at once, and the ones after it a period apart again.
    now += 0.5;
    EXPECT_DOUBLE_EQ(pacer.frameShown(now), now);
    EXPECT_NEAR(pacer.frameShown(now + 0.001), now + 0.02, 1e-9);
}

TEST(FramePacer, AWorkingSwapIntervalIsLeftToPaceTheLoop) {
    const struct {
        const char* what;
        double frame;
        int refresh;
        bool limiting;
    } cases[] = {
        {"a 60 Hz display that waits", 1.0 / 60, 60, false},
        {"a 144 Hz display that waits", 1.0 / 144, 144, false},
        {"a swap that does not wait", 0.002, 60, true},
        {"a swap that does not wait, display rate unknown", 0.004, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game::FramePacer pacer(60, true, c.refresh);
        double now = 0.0;
        // The first second is measured, not held back.
        EXPECT_GT(framesIn(pacer, now, 0.9, c.frame), 0.85 / c.frame);
        EXPECT_FALSE(pacer.isLimiting());
        framesIn(pacer, now, 0.5, c.frame);
        EXPECT_EQ(pacer.isLimiting(), c.limiting);
        // A display that paces stays trusted.
        framesIn(pacer, now, 5.0, c.frame);
        EXPECT_EQ(pacer.isLimiting(), c.limiting);
    }
}

TEST(FramePacer, AFastSecondAfterASlowStartShowsTheSwapDoesNotWait) {
    Game::FramePacer pacer(60, true, 60);
    double now = 0.0;
    // Loading: a few long frames, then a menu drawn far faster than the display refreshes.
    framesIn(pacer, now, 2.0, 0.2);
    EXPECT_FALSE(pacer.isLimiting());
    framesIn(pacer, now, 2.1, 0.003);
    EXPECT_TRUE(pacer.isLimiting());
    EXPECT_LE(framesIn(pacer, now, 1.0, 0.003), 61);
}

TEST(FramePacer, ALimitChangedOnTheWayHoldsFromTheNextFrame) {
    Game::FramePacer pacer(60, false, 60);
    double now = 0.0;
    EXPECT_LE(framesIn(pacer, now, 1.0, 0.002), 61);
    pacer.setMaxRate(30);
    EXPECT_LE(framesIn(pacer, now, 1.0, 0.002), 31);
    pacer.setMaxRate(0);
    EXPECT_GT(framesIn(pacer, now, 1.0, 0.002), 400);
    EXPECT_FALSE(pacer.isLimiting());
}

} // namespace
