// Configuration store: loading a large file and looking keys up in the global store.
#include "CFG/CFG.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A 5,000-line file: plain entries, quoted values, references, comments and a few
// selector blocks, as a large game configuration would have them.
std::string writeLargeConfig() {
    // The process id in the name keeps two runs at once from writing the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("tarvel-bench-" + std::to_string(getpid()) + ".cfg");
    std::ofstream out(path);
    int lines = 0;
    out << "DATA_DIR == data\nRESOLUTION == 800x600\n";
    lines += 2;
    // Lines are checked only before each block, which adds 4 lines, or 10 on blocks 0, 50, 100 and
    // so on, so the file ends with 5,000 to 5,009 lines.
    for (int block = 0; lines < 5000; ++block) {
        if (block % 50 == 0) {
            out << "# section " << block << "\n";
            out << "BLOCK_" << block << " ?? RESOLUTION\n"
                << "800x600 == 800 600\n1024x768 == 1024 768\n* == 640 480\nRESOLUTION\n";
            lines += 6;
        }
        out << "KEY_" << block << " == " << block * 17 << "\n";
        out << "FILE_" << block << " == ::DATA_DIR::/models/model_" << block << ".pmf\n";
        out << "TEXT_" << block << " == \"  a quoted text with a few words  \"\n";
        out << "LIST_" << block << " == 1.0, 2.5, 3.25, 4, 5\n";
        lines += 4;
    }
    return path.string();
}

void loadLargeFile(benchmark::State& state) {
    // Written once before timing, so each iteration measures only building an Info from the file.
    const std::string path = writeLargeConfig();
    for (auto _ : state) {
        CFG::Info info(path, CFG::getDefaultOverrides());
        benchmark::DoNotOptimize(info);
    }
    std::remove(path.c_str());
}
BENCHMARK(loadLargeFile)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly();

void getPresentKey(benchmark::State& state) {
    // The global store has the overriding store as parent, present but empty here.
    static bool l_filled = false;
    // The keys are rebuilt on every call for the timed loop, while the file is written and loaded
    // only on the first call.
    std::vector<std::string> keys;
    for (int i = 0; i < 5000; ++i) {
        keys.push_back("SOME_CONFIG_KEY_" + std::to_string(i));
    }
    if (!l_filled) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("tarvel-bench-keys-" + std::to_string(getpid()) + ".cfg");
        {
            std::ofstream out(path);
            for (int i = 0; i < 5000; ++i) {
                out << keys[i] << " == " << i * 3 << "\n";
            }
        }
        CFG::setConfig(path.string());
        // The file is gone once setConfig returns, so the lookups rely on what it kept.
        std::filesystem::remove(path);
        l_filled = true;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CFG::get(keys[i]));
        // 7919 mod 5000 is 2919, so i runs 0, 2919, 838, 3757 and on; 7919 shares no factor with
        // 5000, so every key comes up before any repeats.
        i = (i + 7919) % keys.size();
    }
}
BENCHMARK(getPresentKey)->Repetitions(10)->ReportAggregatesOnly();

void getReference(benchmark::State& state) {
    CFG::Info info;
    info.add("DATA_DIR", "data");
    // The value names DATA_DIR between double colons, as the large file does, so each timed get
    // covers a value with a reference.
    info.add("FILE", "::DATA_DIR::/models/cannon.pmf");
    for (auto _ : state) {
        benchmark::DoNotOptimize(info.get("FILE"));
    }
}
BENCHMARK(getReference);

} // namespace
