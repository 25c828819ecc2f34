// Reads arbitrary bytes as a recorded game. A text that reads writes out again as text that
// reads to the same replay, so what the recorder saves is what the player gets back.
#include "replay/Replay.h"
#include "FuzzSupport.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Tarvel::Replay replay;
    if (!Tarvel::Replay::fromText(text, replay).empty()) {
        return 0;
    }
    const std::string written = replay.toText();
    Tarvel::Replay again;
    FuzzSupport::check(Tarvel::Replay::fromText(written, again).empty());
    FuzzSupport::check(again.toText() == written);
    FuzzSupport::check(again.end == replay.end && again.seed == replay.seed &&
                       again.keys == replay.keys && again.steps.size() == replay.steps.size() &&
                       again.aims.size() == replay.aims.size());
    return 0;
}
