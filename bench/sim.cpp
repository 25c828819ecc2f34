// One level of the shipped Classic style played by the built-in player without a window, as
// tarvel-sim plays it. The counter game_x is how many times faster than real time that is.
#include "CFG/Global.h"
#include "replay/Simulation.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace {

void BM_ClassicLevel(benchmark::State& state) {
    if (::chdir(TARVEL_DATA_DIR) != 0 || !CFG::setConfig("tarvel.cfg")) {
        state.SkipWithError("the shipped configuration cannot be read");
        return;
    }
    CFG::addRunOverride("GAME_STYLE", "Classic");
    Tarvel::Simulation::Options options;
    options.levels = 1;
    unsigned int seed = 1;
    double gameSeconds = 0.0;
    long cows = 0;
    for (auto _ : state) {
        const Tarvel::Simulation::GameResult game = Tarvel::Simulation::playGame(seed++, options);
        gameSeconds += static_cast<double>(game.gameTimeMs) / 1000.0;
        cows += game.levels.front().stats.cowsSent;
        benchmark::DoNotOptimize(game.score);
    }
    state.counters["game_x"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["cows"] =
        benchmark::Counter(static_cast<double>(cows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClassicLevel)->Unit(benchmark::kMillisecond);

} // namespace
