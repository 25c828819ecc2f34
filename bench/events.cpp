// Delivery cost of the event bus: one immediate raise of a stack event to ten consumers, as
// the main loop does for every update and render.
#include "EVT/EVT.h"

#include <benchmark/benchmark.h>

namespace {

class Sink : public EVT::I_EventConsumer {
public:
    ~Sink() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event* event) override {
        total += static_cast<EVT::Event_Update*>(event)->elapsed;
    }
    long total = 0;
};

void BM_ImmediateRaiseToTenConsumers(benchmark::State& state) {
    EVT::EventBus& bus = EVT::EventBus::instance();
    Sink sinks[10];
    for (Sink& s : sinks) {
        bus.addConsumer(EVT::ET_UPDATE, &s);
        // Other types subscribed too, as in a running game.
        bus.addConsumer(EVT::ET_RENDER, &s);
        bus.addConsumer(EVT::ET_KEY, &s);
    }
    for (auto _ : state) {
        EVT::Event_Update update(EVT::ET_UPDATE, 16);
        bus.raiseEvent(&update, false);
    }
    benchmark::DoNotOptimize(sinks[9].total);
}
BENCHMARK(BM_ImmediateRaiseToTenConsumers);

// The same raise made from inside a delivery with queuing: the cost of the copy and the
// deferred delivery.
void BM_QueuedRaiseFromAHandler(benchmark::State& state) {
    EVT::EventBus& bus = EVT::EventBus::instance();
    Sink sinks[10];
    for (Sink& s : sinks) {
        bus.addConsumer(EVT::ET_UPDATE, &s);
    }
    struct Raiser : EVT::I_EventConsumer {
        ~Raiser() override { EVT::EventBus::instance().removeConsumer(this); }
        void handleEvent(EVT::I_Event*) override {
            EVT::Event_Update update(EVT::ET_UPDATE, 16);
            EVT::EventBus::instance().raiseEvent(&update, true);
        }
    } raiser;
    bus.addConsumer(EVT::ET_START, &raiser);
    for (auto _ : state) {
        bus.raiseEvent(EVT::ET_START, false);
    }
    benchmark::DoNotOptimize(sinks[9].total);
}
BENCHMARK(BM_QueuedRaiseFromAHandler);

} // namespace
