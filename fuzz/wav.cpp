// Loads arbitrary bytes as a WAV file and checks that a loaded sound is one the controller
// can play and holds no more samples than the file had bytes.
#include "FuzzSupport.h"
#include "Media/WAVFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Media::WAVFile file(nullptr);
    if (file.loadFromMemory(data, size)) {
        FuzzSupport::check(file.getNumChannels() > 0 && file.getRate() > 0);
        FuzzSupport::check(file.getBitsPerSample() == 8 || file.getBitsPerSample() == 16);
        FuzzSupport::check(file.getData().size() <= size);
    } else {
        FuzzSupport::check(file.getData().empty());
    }
    return 0;
}
