// Times our reader against a peer library on the same input and prints ours/peer from the
// medians. A fresh process pays for first-touching its heap and for reading the input from
// disk, and whichever reader ran first used to carry that cost; so both readers run a few
// times untimed before anything is measured, and each one is timed in several repetitions.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace Bench {

class SideBySide {
public:
    struct Side {
        const char* name;
        bool (*read)(); // one whole read of the input, result freed; false if it failed
    };

    SideBySide(Side ours, Side peer, std::int64_t bytesPerRead = 0)
        : m_ours(ours), m_peer(peer), m_bytesPerRead(bytesPerRead) {}

    // The program's main. Besides Google Benchmark's flags it takes --peer_first, which times
    // the peer before ours, to check that the order does not change the figures.
    int run(int argc, char** argv) {
        bool peerFirst = false;
        std::vector<char*> args;
        for (int i = 0; i < argc; ++i) {
            if (std::strcmp(argv[i], "--peer_first") == 0) {
                peerFirst = true;
            } else {
                args.push_back(argv[i]);
            }
        }
        int count = static_cast<int>(args.size());
        benchmark::Initialize(&count, args.data());
        if (benchmark::ReportUnrecognizedArguments(count, args.data())) {
            return 1;
        }
        for (int round = 0; round < WARM_UP_ROUNDS; ++round) {
            for (const Side& side : {m_ours, m_peer}) {
                if (!side.read()) {
                    std::fprintf(stderr, "%s could not read the input\n", side.name);
                    return 1;
                }
            }
        }
        if (peerFirst) {
            add(m_peer);
            add(m_ours);
        } else {
            add(m_ours);
            add(m_peer);
        }
        MedianReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                      : benchmark::ConsoleReporter::OO_Tabular);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        const auto ours = reporter.medians.find(m_ours.name);
        const auto peer = reporter.medians.find(m_peer.name);
        if (ours != reporter.medians.end() && peer != reporter.medians.end()) {
            std::printf("ours/peer (median): %.2f real time, %.2f CPU time\n",
                        ours->second.real / peer->second.real, ours->second.cpu / peer->second.cpu);
        }
        return 0;
    }

private:
    static constexpr int WARM_UP_ROUNDS = 3;
    static constexpr int REPETITIONS = 9;

    struct Median {
        double real = 0;
        double cpu = 0;
    };

    // The console table as usual, keeping the median of every benchmark by its name.
    class MedianReporter : public benchmark::ConsoleReporter {
    public:
        using ConsoleReporter::ConsoleReporter;
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const Run& run : runs) {
                if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                    !run.error_occurred) {
                    medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                           run.GetAdjustedCPUTime()};
                }
            }
            ConsoleReporter::ReportRuns(runs);
        }
        std::map<std::string, Median> medians;
    };

    void add(const Side& side) const {
        const std::int64_t bytes = m_bytesPerRead;
        benchmark::RegisterBenchmark(side.name,
                                     [read = side.read, bytes](benchmark::State& state) {
                                         for (auto _ : state) {
                                             if (!read()) {
                                                 state.SkipWithError("the input was not read");
                                                 break;
                                             }
                                         }
                                         if (bytes > 0) {
                                             state.SetBytesProcessed(state.iterations() * bytes);
                                         }
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(REPETITIONS)
            ->ReportAggregatesOnly(true);
    }

    Side m_ours;
    Side m_peer;
    std::int64_t m_bytesPerRead;
};

} // namespace Bench
