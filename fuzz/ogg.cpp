// Decodes arbitrary bytes as an Ogg Vorbis file and checks that a decoded sound stays within
// the limit and holds whole frames of 16-bit samples.
#include "FuzzSupport.h"
#include "Media/OGGFile.h"

#include <cstdint>

// libvorbisfile 1.3.7 drops the list of stream serial numbers it gathered when headers turn
// out bad partway through opening (8 bytes per such file, after it has cleared everything
// else). That leak is the library's; ours are still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisfile.so";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Media::OGGFile file(nullptr);
    if (file.loadFromMemory(data, size)) {
        FuzzSupport::check(file.getNumChannels() > 0 && file.getRate() > 0);
        FuzzSupport::check(file.getData().size() <= Media::OGGFile::MAX_DATA_BYTES);
        FuzzSupport::check(file.getData().size() % (2u * file.getNumChannels()) == 0);
    } else {
        FuzzSupport::check(file.getData().empty());
    }
    return 0;
}
