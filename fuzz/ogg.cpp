// Decodes arbitrary bytes as an Ogg Vorbis file and checks that a decoded sound stays within
// the limit and holds whole frames of 16-bit samples.
#include "FuzzSupport.h"
#include "Media/OGGFile.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

const std::string& scratchFile() {
    static const std::string l_path = "/tmp/tarvel-fuzz-ogg-" + std::to_string(getpid()) + ".ogg";
    return l_path;
}

} // namespace

// libvorbisfile 1.3.7 drops the list of stream serial numbers it gathered when headers turn
// out bad partway through opening (8 bytes per such file, after it has cleared everything
// else). That leak is the library's; ours are still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbisfile.so";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = scratchFile();
    FuzzSupport::writeFile(path, data, size);
    Media::OGGFile file(path.c_str());
    const bool loaded = file.load();
    std::remove(path.c_str());
    if (loaded) {
        FuzzSupport::check(file.getNumChannels() > 0 && file.getRate() > 0);
        FuzzSupport::check(file.getData().size() <= Media::OGGFile::MAX_DATA_BYTES);
        FuzzSupport::check(file.getData().size() % (2u * file.getNumChannels()) == 0);
    } else {
        FuzzSupport::check(file.getData().empty());
    }
    return 0;
}
