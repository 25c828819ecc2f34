/*
 * Decodes a TGA image held whole in memory into a pixel array owned by the caller; the file-name
 * forms read the file first. loadFromMemory checks in a fixed order: the header length, then
 * readHeader's format checks, then checkDataSize's bound on the bytes after the ID field, and only
 * then allocates width * height * bytes-per-pixel. Raw pixels are copied as they stand and
 * run-length pixels go through decodeRunLength; publish then reorders rows and colour bytes before
 * handing the array out. The forms without a problem argument pass a local string and drop it.
 */
#include "Media/TGA.h"

#include "Files/FileContents.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace Media {

namespace {

// The fixed header: byte 0 is the ID length, 1 the colour-map type, 2 the image type, 12 to 15 the
// width and height, 16 the depth and 17 the descriptor; the ID field and the pixels follow it.
constexpr std::size_t HEADER_SIZE = 18;
constexpr unsigned char COLOUR_MAPPED = 1;
constexpr unsigned char RLE_TRUE_COLOUR = 10;
constexpr unsigned char RLE_GREY = 11;
// The low four bits of the descriptor byte give the alpha bits per pixel, and bit 5 marks rows
// stored from the top row down.
constexpr unsigned char ALPHA_BITS_MASK = 0x0F;
constexpr unsigned char TOP_ROW_FIRST = 0x20;
// In a packet byte, the high bit marks a run of one repeated pixel and the low seven bits hold the
// pixel count less one, so a packet covers 1 to 128 pixels.
constexpr unsigned char RUN_PACKET = 0x80;
constexpr unsigned char PACKET_COUNT_MASK = 0x7F;
constexpr std::size_t MAX_PACKET_PIXELS = 128;

struct Header {
    std::size_t idLength = 0;
    bool runLength = false;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    bool topRowFirst = false;

    std::size_t bytesPerPixel() const { return static_cast<std::size_t>(bitsPerPixel) / 8; }
    std::size_t pixelCount() const {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    std::size_t imageBytes() const { return pixelCount() * bytesPerPixel(); }

    // The least pixel data that can describe the whole image. Checking the file against it
    // before anything is allocated keeps a forged header from asking for a gigabyte.
    std::size_t minDataBytes() const {
        // Example: 300 pixels at 24 bits need at least (300 + 127) / 128 = 3 packets of 1 + 3
        // bytes, which is 12 bytes, when run-length encoded, and 300 * 3 = 900 bytes when raw.
        if (!runLength) {
            return imageBytes();
        }
        // Every packet carries at least one pixel and repeats it at most 128 times.
        return (pixelCount() + MAX_PACKET_PIXELS - 1) / MAX_PACKET_PIXELS * (1 + bytesPerPixel());
    }

    // The most pixel data the decoder can use: one single-pixel packet per pixel. Anything
    // after it (a footer, say) is never read.
    std::size_t maxDataBytes() const {
        return runLength ? pixelCount() * (1 + bytesPerPixel()) : imageBytes();
    }
};

// A little-endian 16-bit field, the way TGA stores sides: the bytes 0x00 0x02 give 512.
unsigned readWord(const unsigned char* bytes) {
    return static_cast<unsigned>(bytes[0]) | static_cast<unsigned>(bytes[1]) << 8;
}

std::string bytesText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// "the file ends inside <part> (needs N bytes, has M)"
std::string cutShort(const std::string& part, std::size_t needed, std::size_t has,
                     const char* atLeast = "") {
    return "the file ends inside " + part + " (needs " + atLeast + bytesText(needed) + ", has " +
           std::to_string(has) + ")";
}

// Empty text for a header we read, else why it is refused.
std::string readHeader(const unsigned char* bytes, Header& header) {
    // Fields are stored before they are checked so that the messages can quote them; on a refusal
    // loadFromMemory does not use the half-filled header.
    header.idLength = bytes[0];
    if (bytes[1] == COLOUR_MAPPED) {
        return "colour-mapped pictures are not supported";
    }
    // Any image type other than 10 or 11 is read as uncompressed pixel data.
    header.runLength = bytes[2] == RLE_TRUE_COLOUR || bytes[2] == RLE_GREY;
    header.width = static_cast<int>(readWord(bytes + 12));
    header.height = static_cast<int>(readWord(bytes + 14));
    header.bitsPerPixel = bytes[16];
    header.topRowFirst = (bytes[17] & TOP_ROW_FIRST) != 0;

    const int alphaBits = bytes[17] & ALPHA_BITS_MASK;
    const int bits = header.bitsPerPixel;
    // Only these depths give 1, 3 or 4 whole bytes per pixel, which the decoder and reorder rely
    // on.
    if (bits != 8 && bits != 24 && bits != 32) {
        return std::to_string(bits) + " bits per pixel are not supported (only 8, 24 and 32)";
    }
    if (alphaBits != 0 && alphaBits != 8) {
        return std::to_string(alphaBits) + " alpha bits are not supported (only 0 or 8)";
    }
    // Bounding each side keeps imageBytes at most 16384 * 16384 * 4 bytes, which is 1 GiB.
    if (header.width <= 0 || header.height <= 0 || header.width > TGA::MAX_SIDE ||
        header.height > TGA::MAX_SIDE) {
        return "the size " + std::to_string(header.width) + "x" + std::to_string(header.height) +
               " is not supported (each side 1 to " + std::to_string(TGA::MAX_SIDE) + ")";
    }
    return {};
}

// Empty text when the data after the header can hold the picture, else why not.
std::string checkDataSize(const Header& header, std::size_t size) {
    // The ID field of idLength bytes (0 to 255) lies between the header and the pixels and is
    // skipped unread.
    const std::size_t dataOffset = HEADER_SIZE + header.idLength;
    if (size < dataOffset) {
        return cutShort("the image ID field", dataOffset, size);
    }
    const std::size_t available = size - dataOffset;
    if (available < header.minDataBytes()) {
        return header.runLength ? cutShort("the run-length picture data", header.minDataBytes(),
                                           available, "at least ")
                                : cutShort("the picture data", header.imageBytes(), available);
    }
    return {};
}

// The decoder ran out of data before the picture was full.
const char* const RUN_LENGTH_CUT_SHORT =
    "the file ends inside the run-length picture data (its packets stop before the picture is "
    "full)";

// Decodes packets until the image is full; a packet reaching past the last pixel is cut
// there. False when the data runs out first. Pixels keep their file byte order.
template <std::size_t B>
bool decodeRunLength(const unsigned char* src, std::size_t size, unsigned char* out,
                     std::size_t imageBytes) {
    // Writes exactly imageBytes through dst, so on success the buffer of that size is completely
    // filled.
    const unsigned char* const srcEnd = src + size;
    unsigned char* dst = out;
    unsigned char* const dstEnd = out + imageBytes;
    while (dst != dstEnd) {
        if (src == srcEnd) {
            return false;
        }
        const unsigned char packet = *src++;
        // Example with B = 3: packet 0x83 is a run of 4 pixels, its next 3 bytes repeated into 12
        // output bytes; packet 0x02 is 3 literal pixels, its next 9 bytes copied.
        const std::size_t count = (packet & PACKET_COUNT_MASK) + 1u;
        // Clamped to the room left. Because imageBytes and every step are multiples of B, bytes is
        // always a whole number of pixels.
        const std::size_t bytes = std::min(count * B, static_cast<std::size_t>(dstEnd - dst));
        if (packet & RUN_PACKET) {
            if (static_cast<std::size_t>(srcEnd - src) < B) {
                return false;
            }
            // Picks the fill for the depth at compile time: memset for grey, one 4-byte word for
            // 32 bits, and a copy per pixel for 24 bits.
            if constexpr (B == 1) {
                std::memset(dst, *src, bytes);
            } else if constexpr (B == 4) {
                std::uint32_t pixel;
                std::memcpy(&pixel, src, B);
                for (std::size_t i = 0; i < bytes; i += B) {
                    std::memcpy(dst + i, &pixel, B);
                }
            } else {
                for (std::size_t i = 0; i < bytes; i += B) {
                    std::memcpy(dst + i, src, B);
                }
            }
            src += B;
        } else {
            if (static_cast<std::size_t>(srcEnd - src) < bytes) {
                return false;
            }
            std::memcpy(dst, src, bytes);
            src += bytes;
        }
        dst += bytes;
    }
    return true;
}

bool decodeRunLength(const Header& header, const unsigned char* src, std::size_t size,
                     unsigned char* out) {
    // readHeader admits only 8, 24 and 32 bits, so bytesPerPixel is 1, 3 or 4 here and the default
    // case is the 4-byte one.
    switch (header.bytesPerPixel()) {
    case 1:
        return decodeRunLength<1>(src, size, out, header.imageBytes());
    case 3:
        return decodeRunLength<3>(src, size, out, header.imageBytes());
    default:
        return decodeRunLength<4>(src, size, out, header.imageBytes());
    }
}

// Swaps bytes 0 and 2 of each of count pixels, turning blue-green-red into red-green-blue; a
// fourth byte (alpha) stays where it is.
template <std::size_t B>
void swapRedAndBlue(unsigned char* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char* pixel = pixels + i * B;
        const unsigned char blue = pixel[0];
        pixel[0] = pixel[2];
        pixel[2] = blue;
    }
}

// Turns file order into what callers get: bottom row first, red before blue.
void reorder(const Header& header, unsigned char* pixels) {
    // Swaps row top with row height-1-top until they meet, so an odd middle row stays put; files
    // stored bottom row first need no flip.
    if (header.topRowFirst) {
        const std::size_t rowBytes =
            static_cast<std::size_t>(header.width) * header.bytesPerPixel();
        for (int top = 0, bottom = header.height - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(pixels + top * rowBytes, pixels + (top + 1) * rowBytes,
                             pixels + bottom * rowBytes);
        }
    }
    if (header.bitsPerPixel == 24) {
        swapRedAndBlue<3>(pixels, header.pixelCount());
    } else if (header.bitsPerPixel == 32) {
        swapRedAndBlue<4>(pixels, header.pixelCount());
    }
}

// The outputs are written only here, after every check has passed, so a failure leaves width,
// height and bitsPerPixel untouched; release hands the new[] array to the caller.
void publish(const Header& header, std::unique_ptr<unsigned char[]> image, int& width, int& height,
             int& bitsPerPixel, unsigned char*& pixels) {
    reorder(header, image.get());
    width = header.width;
    height = header.height;
    bitsPerPixel = header.bitsPerPixel;
    pixels = image.release();
}

} // namespace

bool TGA::loadFromFile(const std::string& fileName, int& width, int& height, int& bitsPerPixel,
                       unsigned char*& pixels) {
    std::string problem;
    return loadFromFile(fileName, width, height, bitsPerPixel, pixels, problem);
}

bool TGA::loadFromFile(const std::string& fileName, int& width, int& height, int& bitsPerPixel,
                       unsigned char*& pixels, std::string& problem) {
    // Cleared first, so every failure, including an unreadable file, leaves pixels null.
    pixels = nullptr;
    const Files::FileContents file = Files::FileContents::read(fileName, MAX_FILE_BYTES);
    if (!file.ok()) {
        problem = file.problem();
        return false;
    }
    return loadFromMemory(file.data(), file.size(), width, height, bitsPerPixel, pixels, problem);
}

bool TGA::loadFromMemory(const unsigned char* data, std::size_t size, int& width, int& height,
                         int& bitsPerPixel, unsigned char*& pixels) {
    std::string problem;
    return loadFromMemory(data, size, width, height, bitsPerPixel, pixels, problem);
}

bool TGA::loadFromMemory(const unsigned char* data, std::size_t size, int& width, int& height,
                         int& bitsPerPixel, unsigned char*& pixels, std::string& problem) {
    pixels = nullptr;
    problem.clear();
    Header header;
    // Null data counts as empty whatever size says; otherwise a size under 18 is reported as a cut
    // header.
    if (data == nullptr || size < HEADER_SIZE) {
        problem = size == 0 || data == nullptr ? "the file is empty"
                                               : cutShort("the header", HEADER_SIZE, size);
        return false;
    }
    // checkDataSize runs only on an accepted header, because its sizes come from the header
    // fields.
    problem = readHeader(data, header);
    if (problem.empty()) {
        problem = checkDataSize(header, size);
    }
    if (!problem.empty()) {
        return false;
    }
    const std::size_t dataOffset = HEADER_SIZE + header.idLength;
    const unsigned char* src = data + dataOffset;
    const std::size_t available = size - dataOffset;

    // Left uninitialised: the copy and a successful decode both write every byte, and after a
    // failed decode the buffer is freed unread.
    auto image = std::make_unique_for_overwrite<unsigned char[]>(header.imageBytes());
    if (header.runLength) {
        if (!decodeRunLength(header, src, available, image.get())) {
            problem = RUN_LENGTH_CUT_SHORT;
            return false;
        }
    } else {
        // checkDataSize has already made sure that at least imageBytes follow the ID field.
        std::memcpy(image.get(), src, header.imageBytes());
    }
    publish(header, std::move(image), width, height, bitsPerPixel, pixels);
    return true;
}

} // namespace Media
