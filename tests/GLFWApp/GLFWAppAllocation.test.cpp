// Counts the C++ allocations to show that a pass of the main loop, with
// its events built on the stack, allocates nothing once the loop is warm.
#include "EVT/EVT.h"
#include "GLFWAppTestSupport.h"
#include "Game/GLFWApp/GLFWApp.h"

#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

constexpr int WARM_PASSES = 10;
constexpr int COUNTED_PASSES = 50;

// Counts passes on "UPDATE" and "RENDER"; counts allocations over the passes after the warm
// ones, then ends the loop.
class PassCounter : public EVT::I_EventConsumer {
public:
    PassCounter() {
        EVT::EventBus::instance().addConsumer(EVT::ET_UPDATE, this);
        EVT::EventBus::instance().addConsumer(EVT::ET_RENDER, this);
    }
    ~PassCounter() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event* event) override {
        if (event->type == EVT::ET_RENDER) {
            ++renders;
            return;
        }
        ++updates;
        if (updates == WARM_PASSES) {
            TestSupport::AllocationCounter::start();
        } else if (updates == WARM_PASSES + COUNTED_PASSES) {
            TestSupport::AllocationCounter::stop();
            EVT::EventBus::instance().raiseEvent(EVT::ET_SHUTDOWN, false);
        }
    }
    int updates = 0;
    int renders = 0;
};

TEST(GLFWAppAllocation, APassOfTheMainLoopAllocatesNothing) {
    Game::g_exitApp = false;
    auto app = GLFWAppTest::openApp();
    ASSERT_TRUE(app->initWindowApp(nullptr, nullptr));
    PassCounter counter;
    app->run();

    EXPECT_EQ(counter.updates, WARM_PASSES + COUNTED_PASSES);
    EXPECT_EQ(counter.renders, WARM_PASSES + COUNTED_PASSES);
    EXPECT_EQ(TestSupport::AllocationCounter::count(), 0);
}

} // namespace
