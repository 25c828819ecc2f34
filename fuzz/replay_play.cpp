// Plays arbitrary bytes that read as a recorded game, headless, to their end, as tarvel-sim
// --replay does: whatever order the steps come in, the rules must neither crash nor hang.
#include "FuzzSupport.h"
#include "Util/StringUtils.h"
#include "replay/Replay.h"
#include "replay/Simulation.h"
#include "rules/RuleKeys.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Larger games only take longer; the fuzzer looks for faults, not for time.
constexpr int MAX_FUZZ_COWS = 200;
constexpr int MAX_FUZZ_LEVELS = 10;

// The cows of every herd table and the extra cows of the levels played, as the reader has
// already checked the tables' form.
bool smallGame(const Tarvel::Replay& replay) {
    int cows = 0;
    for (const auto& [key, value] : replay.keys) {
        if (key == "EXTRA_COWS_MULT") {
            cows += std::atoi(value.c_str()) * 50;
        }
        if (!key.starts_with("HERD_WAVES_")) {
            continue;
        }
        std::vector<std::string> waves;
        Util::splitString(value, ",", waves, false, true);
        for (const std::string& wave : waves) {
            cows += std::atoi(wave.c_str());
        }
    }
    const auto levels = std::count_if(replay.steps.begin(), replay.steps.end(), [](const auto& s) {
        return s.kind == Tarvel::Replay::Kind::NEXT_LEVEL;
    });
    return cows <= MAX_FUZZ_COWS && levels <= MAX_FUZZ_LEVELS;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Tarvel::Replay replay;
    if (!Tarvel::Replay::fromText(text, replay).empty() || !smallGame(replay)) {
        return 0;
    }
    replay.applyKeys();
    // What the reader takes, the game's own check of its rules takes too: a game recorded is
    // a game that can be watched.
    const std::string problem = Tarvel::RuleKeys::checkConfiguration();
    if (!problem.empty()) {
        std::fprintf(stderr, "the reader took a replay the game refuses: %s\n", problem.c_str());
    }
    FuzzSupport::check(problem.empty());
    std::string differs;
    Tarvel::Simulation::playReplay(replay, differs);
    return 0;
}
