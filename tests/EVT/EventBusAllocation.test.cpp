// Counts every allocation of this test program to show that delivering an event built on the
// stack allocates nothing.
#include "EVT/EVT.h"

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

class Counter : public EVT::I_EventConsumer {
public:
    ~Counter() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event* event) override {
        ++calls;
        if (event->type == EVT::ET_UPDATE && nestedType != 0) {
            EVT::EventBus::instance().raiseEvent(nestedType, false);
        }
    }
    long calls = 0;
    int nestedType = 0;
};

TEST(EventBusAllocation, ImmediateRaisesOfStackEventsAllocateNothing) {
    EVT::EventBus& bus = EVT::EventBus::instance();
    Counter consumers[10];
    for (Counter& c : consumers) {
        bus.addConsumer(EVT::ET_UPDATE, &c);
        bus.addConsumer(EVT::ET_RENDER, &c);
    }
    consumers[3].nestedType = EVT::ET_RENDER; // a nested raise inside a delivery
    // One warm-up pass so that anything built lazily exists before counting.
    EVT::Event_Update warm(EVT::ET_UPDATE, 16);
    bus.raiseEvent(&warm, false);

    g_counting = true;
    for (int pass = 0; pass < 100; ++pass) {
        EVT::Event_Update update(EVT::ET_UPDATE, 16);
        bus.raiseEvent(&update, false);
        bus.raiseEvent(EVT::ET_RENDER, false);
        bus.raiseEvent(EVT::ET_RENDER, true); // queued outside a delivery: delivered at once
    }
    g_counting = false;

    EXPECT_EQ(g_allocations, 0);
    // Each pass: the update, the render raised inside it and the two renders.
    EXPECT_EQ(consumers[0].calls, 2 + 100 * 4);
}

} // namespace
