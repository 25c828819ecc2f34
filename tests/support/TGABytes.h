#pragma once

#include <string>

namespace TGABytes {

// TGA image types and descriptor bits used by the fixtures.
constexpr unsigned char RAW = 2;
constexpr unsigned char RAW_GREY = 3;
constexpr unsigned char RLE = 10;
constexpr unsigned char RLE_GREY = 11;
constexpr unsigned char ALPHA8 = 0x08;
constexpr unsigned char TOP_FIRST = 0x20;

// The bytes of a TGA file: an 18-byte header, the ID field, then data as given.
inline std::string file(unsigned char type, int width, int height, int bitsPerPixel,
                        unsigned char descriptor, const std::string& data,
                        const std::string& id = "", unsigned char colourMapType = 0) {
    std::string bytes(18, '\0');
    bytes[0] = static_cast<char>(id.size());
    bytes[1] = static_cast<char>(colourMapType);
    bytes[2] = static_cast<char>(type);
    bytes[12] = static_cast<char>(width & 0xFF);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 0xFF);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = static_cast<char>(bitsPerPixel);
    bytes[17] = static_cast<char>(descriptor);
    return bytes + id + data;
}

// An uncompressed 24-bit picture of one colour.
inline std::string oneColour(int width, int height, unsigned char r, unsigned char g,
                             unsigned char b) {
    std::string pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels += {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
    }
    return file(RAW, width, height, 24, 0, pixels);
}

} // namespace TGABytes
