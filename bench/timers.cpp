// Game timers: one update of a full timer list in which a few timers fire.
#include "GameCore/FlagTimer.h"
#include "GameCore/TimerBase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr unsigned long STEP = 16;

// 1,000 active timers: 990 that stay far from due and 10, spread through the list, that
// repeat every update.
void updateThousandTimersTenFiring(benchmark::State& state) {
    constexpr int count = 1000;
    constexpr int firingEvery = 100;
    auto timers = std::make_unique<Game::FlagTimer[]>(count);
    for (int i = 0; i < count; ++i) {
        if (i % firingEvery == 0) {
            timers[i].start(STEP, STEP);
        } else {
            timers[i].start(1ul << 50);
        }
    }
    for (auto _ : state) {
        Game::TimerBase::onUpdate(STEP);
    }
    int fired = 0;
    for (int i = 0; i < count; ++i) {
        fired += timers[i].isFired() ? 1 : 0;
    }
    state.counters["fired"] = fired;
    state.counters["listed"] =
        static_cast<double>(Game::TimerBase::TimerManager::instance().size());
}
BENCHMARK(updateThousandTimersTenFiring)->Unit(benchmark::kMicrosecond);

} // namespace
