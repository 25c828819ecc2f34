/*
 * Tests the frame trace, which writes lines given to now at once and holds lines given to
 * onFrameShown until frameShown writes them in order and drops them. Nothing is written while the
 * TRACE_STATES override is unset, and held lines stay few when frames are drawn but never shown.
 * The second test runs a logic controller through one state change and reads the shared trace's
 * output on stderr.
 */
#include "Game/FrameTrace.h"
#include "Game/I_LogicState.h"
#include "Game/LogicController.h"

#include "CFG/Global.h"
#include "CFG/Info.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(FrameTrace, FrameLinesWaitUntilTheFrameIsShownAndNothingIsSaidWhenOff) {
    std::ostringstream out;
    Game::FrameTrace trace(out);
    trace.now("ignored");
    trace.onFrameShown("ignored too");
    EXPECT_FALSE(trace.hasHeldLines());
    trace.frameShown();
    EXPECT_EQ(out.str(), "") << "the trace is off by default";

    CFG::getDefaultOverrides()->add("TRACE_STATES", "YES");
    trace.onFrameShown("FRAME: A");
    trace.onFrameShown("MENU: A | 0: Play");
    trace.now("STATE: A -> B (GO)");
    EXPECT_EQ(out.str(), "STATE: A -> B (GO)\n") << "a frame's lines wait for the frame";
    trace.frameShown();
    EXPECT_EQ(out.str(), "STATE: A -> B (GO)\nFRAME: A\nMENU: A | 0: Play\n");
    trace.frameShown();
    EXPECT_FALSE(trace.hasHeldLines()) << "each line is said once";

    // Drawing that is never shown holds a bounded number of lines.
    for (int i = 0; i < 100000; ++i) {
        trace.onFrameShown("FRAME: X");
    }
    out.str("");
    trace.frameShown();
    // Held in full, 100000 lines of "FRAME: X\n" would take 900000 bytes, so a size under 10000
    // shows the held lines are capped.
    EXPECT_LT(out.str().size(), 10000u);
}

// Returns the same exit code on every update, so state A takes its GO transition to B on the first
// update.
class Stepper : public Game::I_LogicState {
public:
    explicit Stepper(std::string code) : m_code(std::move(code)) {}
    void setPause(bool) override {}
    void onEnter(const std::string&, const std::string&) override {}
    std::string onUpdate(long) override { return m_code; }
    void doExit(const std::string&) override {}

private:
    std::string m_code;
};

TEST(FrameTrace, AStateChangeIsSaidAtOnceAndItsFirstFrameWhenShown) {
    CFG::getDefaultOverrides()->add("TRACE_STATES", "YES");
    Game::LogicController controller;
    controller.add("A", new Stepper("GO"), {{"GO", "B"}});
    controller.add("B", new Stepper(""), {});
    testing::internal::CaptureStderr();
    controller.onUpdate(1);
    const std::string before = testing::internal::GetCapturedStderr();
    // One update writes both changes: entering the first state A, with an empty origin and code,
    // and leaving it for B.
    EXPECT_EQ(before, "STATE:  -> A ()\nSTATE: A -> B (GO)\n");
    testing::internal::CaptureStderr();
    Game::frameTrace().frameShown();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "FRAME: B\n") << "A never drew a frame";
    controller.onUpdate(1);
    EXPECT_FALSE(Game::frameTrace().hasHeldLines()) << "no change, no line";
}

} // namespace
