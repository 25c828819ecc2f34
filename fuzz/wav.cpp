// Loads arbitrary bytes as a WAV file and checks that a loaded sound is one the controller
// can play and holds no more samples than the file had bytes.
#include "FuzzSupport.h"
#include "Media/WAVFile.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

const std::string& scratchFile() {
    static const std::string l_path = "/tmp/tarvel-fuzz-wav-" + std::to_string(getpid()) + ".wav";
    return l_path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = scratchFile();
    FuzzSupport::writeFile(path, data, size);
    Media::WAVFile file(path.c_str());
    const bool loaded = file.load();
    std::remove(path.c_str());
    if (loaded) {
        FuzzSupport::check(file.getNumChannels() > 0 && file.getRate() > 0);
        FuzzSupport::check(file.getBitsPerSample() == 8 || file.getBitsPerSample() == 16);
        FuzzSupport::check(file.getData().size() <= size);
    } else {
        FuzzSupport::check(file.getData().empty());
    }
    return 0;
}
