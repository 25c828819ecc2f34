// Counts the C++ allocations of this test program to show that a pass of the main loop, with
// its events built on the stack, allocates nothing once the loop is warm.
#include "EVT/EVT.h"
#include "GLFWAppTestSupport.h"
#include "Game/GLFWApp/GLFWApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
long g_allocations = 0;

void* countedAlloc(std::size_t size) {
    if (g_counting) {
        ++g_allocations;
    }
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return countedAlloc(size);
}
void* operator new[](std::size_t size) {
    return countedAlloc(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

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
            g_counting = true;
        } else if (updates == WARM_PASSES + COUNTED_PASSES) {
            g_counting = false;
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
    EXPECT_EQ(g_allocations, 0);
}

} // namespace
