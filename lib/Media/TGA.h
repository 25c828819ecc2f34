#pragma once

#include <cstddef>
#include <string>

namespace Media {

// Reads the Truevision TGA images the game ships: 8-bit grey, 24-bit and 32-bit true colour,
// raw or run-length encoded, with either row origin. Colour-mapped images, other depths and
// alpha sizes other than 0 or 8 bits are refused.
//
// On success pixels is a new[] array owned by the caller, width * height * bitsPerPixel / 8
// bytes, rows from the bottom row up, bytes red, green, blue (, alpha) or grey. On failure
// pixels is null and width, height and bitsPerPixel are left as they were; the forms with
// problem then say why, in words fit for a report after the file's name ("no such file",
// "the file ends inside the picture data (needs 12 bytes, has 5)").
class TGA {
public:
    // Neither side may exceed this, so a picture never needs more than 1 GiB.
    static constexpr int MAX_SIDE = 16384;
    // The largest file read: room for the biggest picture in its longest run-length form (a
    // packet byte and 4 pixel bytes per pixel), with its header, ID field and footer.
    static constexpr std::size_t MAX_FILE_BYTES =
        static_cast<std::size_t>(MAX_SIDE) * MAX_SIDE * 5 + (1u << 16);

    static bool loadFromFile(const std::string& fileName, int& width, int& height,
                             int& bitsPerPixel, unsigned char*& pixels);
    static bool loadFromFile(const std::string& fileName, int& width, int& height,
                             int& bitsPerPixel, unsigned char*& pixels, std::string& problem);

    // The same for an image file already in memory.
    static bool loadFromMemory(const unsigned char* data, std::size_t size, int& width, int& height,
                               int& bitsPerPixel, unsigned char*& pixels);
    static bool loadFromMemory(const unsigned char* data, std::size_t size, int& width, int& height,
                               int& bitsPerPixel, unsigned char*& pixels, std::string& problem);
};

} // namespace Media
