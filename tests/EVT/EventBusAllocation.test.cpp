// Counts allocations to show that delivering an event built on the
// stack allocates nothing.
#include "EVT/EVT.h"

#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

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

    TestSupport::AllocationCounter::start();
    for (int pass = 0; pass < 100; ++pass) {
        EVT::Event_Update update(EVT::ET_UPDATE, 16);
        bus.raiseEvent(&update, false);
        bus.raiseEvent(EVT::ET_RENDER, false);
        bus.raiseEvent(EVT::ET_RENDER, true); // queued outside a delivery: delivered at once
    }
    TestSupport::AllocationCounter::stop();

    EXPECT_EQ(TestSupport::AllocationCounter::count(), 0);
    // Each pass: the update, the render raised inside it and the two renders.
    EXPECT_EQ(consumers[0].calls, 2 + 100 * 4);
}

} // namespace
