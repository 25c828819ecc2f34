// Loads arbitrary bytes as a TGA image, from memory and from a file, and checks that both
// agree and that an image has the size its header promises.
#include "Media/TGA.h"
#include "FuzzSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

const std::string& scratchFile() {
    static const std::string l_path = "/tmp/tarvel-fuzz-tga-" + std::to_string(getpid()) + ".tga";
    return l_path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int width = -1, height = -1, bits = -1;
    unsigned char* pixels = nullptr;
    const bool fromMemory = Media::TGA::loadFromMemory(data, size, width, height, bits, pixels);
    const std::unique_ptr<unsigned char[]> memoryPixels(pixels);
    FuzzSupport::check(fromMemory == (pixels != nullptr));
    std::size_t bytes = 0;
    if (fromMemory) {
        FuzzSupport::check(width > 0 && width <= Media::TGA::MAX_SIDE);
        FuzzSupport::check(height > 0 && height <= Media::TGA::MAX_SIDE);
        FuzzSupport::check(bits == 8 || bits == 24 || bits == 32);
        bytes = static_cast<std::size_t>(width) * height * (bits / 8);
    }

    const std::string& path = scratchFile();
    FuzzSupport::writeFile(path, data, size);
    int fileWidth = -1, fileHeight = -1, fileBits = -1;
    unsigned char* filePixels = nullptr;
    const bool fromFile =
        Media::TGA::loadFromFile(path, fileWidth, fileHeight, fileBits, filePixels);
    const std::unique_ptr<unsigned char[]> ownedFilePixels(filePixels);
    std::remove(path.c_str());

    FuzzSupport::check(fromFile == fromMemory);
    if (fromFile) {
        FuzzSupport::check(fileWidth == width && fileHeight == height && fileBits == bits);
        // Touches every byte of both images, so a short allocation shows up.
        FuzzSupport::check(std::memcmp(filePixels, memoryPixels.get(), bytes) == 0);
    }
    return 0;
}
