/*
 * Checks the TGA loader against hand-built files and against ImageMagick's output. Each hand-built
 * case is written to a temporary file and decoded twice, once from the path and once from the
 * bytes in memory, and load() expects the two results to agree before the test looks at the file
 * result. Decoded pixels are expected bottom row first, with red before green and blue.
 * asTopFirstRGBA turns them into ImageMagick's top-row-first RGBA so the last test can compare
 * whole images. A refusal must set the pixel pointer to null and leave every other output at its
 * starting value.
 */
#include "Media/TGA.h"

#include "support/TGABytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <utility>

namespace {

using TestSupport::TempDir;
using namespace TGABytes;

// Each integer is cast to char, so values above 127 such as 0x82 or 0xFF keep their bit pattern in
// the string.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) {
        out += static_cast<char>(v);
    }
    return out;
}

// A count of zero or less gives an empty string.
std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

// The -1 defaults let a refusal test see that the loader left width, height and depth untouched.
struct Image {
    bool loaded = false;
    int width = -1;
    int height = -1;
    int bitsPerPixel = -1;
    std::string pixels;
    // True when the loader wrote null into the pointer it was given.
    bool pixelsNull = false;
    std::string problem = {};
};

// Loads through both entry points and expects them to agree.
Image load(const TempDir& dir, const std::string& fileBytes) {
    const std::string path = dir.write("image.tga", fileBytes);
    // Both pointers start at this static byte rather than at null, so pixelsNull can only become
    // true if the loader itself wrote null.
    static unsigned char l_sentinel = 0;
    Image viaFile;
    unsigned char* pixels = &l_sentinel;
    viaFile.loaded = Media::TGA::loadFromFile(path, viaFile.width, viaFile.height,
                                              viaFile.bitsPerPixel, pixels, viaFile.problem);
    viaFile.pixelsNull = pixels == nullptr;
    // Takes ownership only when the loader replaced the sentinel, so delete[] never reaches the
    // static byte, and the buffer is freed even if a later EXPECT fails.
    const std::unique_ptr<unsigned char[]> owned(pixels == &l_sentinel ? nullptr : pixels);
    if (viaFile.loaded && pixels) {
        // The length is width times height times bytes per pixel, computed in size_t so that 16384
        // by 16384 at 32 bits cannot overflow int. A 2x2 image at 24 bits gives 2*2*24/8 = 12
        // bytes.
        viaFile.pixels.assign(reinterpret_cast<const char*>(pixels),
                              static_cast<std::size_t>(viaFile.width) * viaFile.height *
                                  viaFile.bitsPerPixel / 8);
    }

    Image inMemory;
    unsigned char* memPixels = &l_sentinel;
    inMemory.loaded = Media::TGA::loadFromMemory(
        reinterpret_cast<const unsigned char*>(fileBytes.data()), fileBytes.size(), inMemory.width,
        inMemory.height, inMemory.bitsPerPixel, memPixels, inMemory.problem);
    inMemory.pixelsNull = memPixels == nullptr;
    const std::unique_ptr<unsigned char[]> memOwned(memPixels == &l_sentinel ? nullptr : memPixels);
    if (inMemory.loaded && memPixels) {
        // Copies as many bytes as the file load produced. If only the memory load succeeded, that
        // length is zero, and the check on loaded that follows reports the disagreement.
        inMemory.pixels.assign(reinterpret_cast<const char*>(memPixels), viaFile.pixels.size());
    }
    EXPECT_EQ(viaFile.loaded, inMemory.loaded);
    EXPECT_EQ(viaFile.width, inMemory.width);
    EXPECT_EQ(viaFile.height, inMemory.height);
    EXPECT_EQ(viaFile.pixels, inMemory.pixels);
    EXPECT_EQ(viaFile.pixelsNull, inMemory.pixelsNull);
    EXPECT_EQ(viaFile.problem, inMemory.problem);
    return viaFile;
}

// In the first case the file pixel (1,2,3) is stored blue first, so it becomes 3,2,1. TOP_FIRST
// marks the file's first row as the top, so the second file row leads the output. A packet byte
// with its high bit set repeats one pixel (low seven bits plus one) times, so 0x82 gives 3 and
// 0xFF gives 128. Without that bit, that many pixels follow raw.
TEST(TGA, DecodesToBottomRowFirstInRedGreenBlueOrder) {
    struct Case {
        const char* name;
        std::string file;
        int width, height, bits;
        std::string pixels;
    };
    // Top row in file order: (1,2,3) (4,5,6); bottom row: (7,8,9) (10,11,12), stored blue first.
    const std::string rows = bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // In the row-crossing case, one raw pixel and a run of three fill the top row with
    // (1,2,3),(4,5,6) and the bottom row with (4,5,6) twice. The bottom row is output first.
    // Packets longer than what is left of the image, such as 0x85 for two pixels or 0x7F with one
    // pixel left, are cut at the last pixel.
    const Case cases[] = {
        {"24-bit top-left 2x2: rows exchanged, red and blue swapped",
         file(RAW, 2, 2, 24, TOP_FIRST, rows), 2, 2, 24,
         bytes({9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4})},
        {"24-bit bottom-left keeps its rows", file(RAW, 2, 2, 24, 0, rows), 2, 2, 24,
         bytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10})},
        {"32-bit keeps alpha last", file(RAW, 1, 1, 32, ALPHA8, bytes({1, 2, 3, 4})), 1, 1, 32,
         bytes({3, 2, 1, 4})},
        {"grey after an ID field, footer ignored",
         file(RAW_GREY, 3, 1, 8, 0, bytes({7, 8, 9}) + "TRUEVISION-XFILE.", "id!"), 3, 1, 8,
         bytes({7, 8, 9})},
        {"run packet 0x82 gives three equal pixels",
         file(RLE, 3, 1, 32, ALPHA8, bytes({0x82, 1, 2, 3, 4})), 3, 1, 32,
         bytes({3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1, 4})},
        {"raw and run packets cross rows of a top-left image",
         file(RLE, 2, 2, 24, TOP_FIRST, bytes({0x00, 1, 2, 3, 0x82, 4, 5, 6})), 2, 2, 24,
         bytes({6, 5, 4, 6, 5, 4, 3, 2, 1, 6, 5, 4})},
        {"run packet past the last pixel is cut", file(RLE_GREY, 2, 1, 8, 0, bytes({0x85, 7})), 2,
         1, 8, bytes({7, 7})},
        {"raw packet past the last pixel needs only the pixels used",
         file(RLE_GREY, 3, 1, 8, 0, bytes({0x01, 1, 2, 0x7F, 3})), 3, 1, 8, bytes({1, 2, 3})},
        {"a 128-pixel run then raw pixels",
         file(RLE_GREY, 130, 1, 8, 0, bytes({0xFF, 5, 0x01, 6, 7})), 130, 1, 8,
         repeat(bytes({5}), 128) + bytes({6, 7})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own temporary directory.
        TempDir dir;
        const Image image = load(dir, c.file);
        ASSERT_TRUE(image.loaded);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.bitsPerPixel, c.bits);
        EXPECT_EQ(image.pixels, c.pixels);
    }
}

// Each refusal must return a null pointer and leave width, height and depth at -1. The problem is
// matched as a substring, so a case may give only part of the message, as "the size 1x0 is not
// supported" does.
TEST(TGA, RefusesBadFilesWithoutReturningPixels) {
    struct Case {
        const char* name;
        std::string file;
        const char* problem;
    };
    const std::string pixel24 = bytes({1, 2, 3});
    // The byte counts follow from the 18-byte header. A 9-byte ID field needs 18 + 9 = 27 bytes.
    // Two 24-bit pixels need 6 bytes, but 23 - 18 = 5 remain. A 16384 by 16384 image at 4 bytes
    // per pixel is 1073741824 raw bytes. At 128 pixels per 5-byte packet it needs 2097152 packets,
    // or 10485760 bytes.
    const Case cases[] = {
        {"16 bits per pixel", file(RAW, 1, 1, 16, 0, bytes({1, 2})),
         "16 bits per pixel are not supported (only 8, 24 and 32)"},
        {"32 bits with 4 alpha bits", file(RAW, 1, 1, 32, 4, bytes({1, 2, 3, 4})),
         "4 alpha bits are not supported (only 0 or 8)"},
        {"colour-mapped", file(1, 1, 1, 8, 0, bytes({0}), "", 1),
         "colour-mapped pictures are not supported"},
        {"width 0", file(RAW, 0, 1, 24, 0, pixel24),
         "the size 0x1 is not supported (each side 1 to 16384)"},
        {"height 0", file(RAW, 1, 0, 24, 0, pixel24), "the size 1x0 is not supported"},
        {"wider than the limit", file(RAW_GREY, 16385, 1, 8, 0, std::string(16385, 'x')),
         "the size 16385x1 is not supported"},
        {"empty file", "", "the file is empty"},
        {"header cut short", file(RAW, 1, 1, 24, 0, "").substr(0, 17),
         "the file ends inside the header (needs 18 bytes, has 17)"},
        {"ID field longer than the file",
         file(RAW, 1, 1, 24, 0, "", std::string(9, 'i')).substr(0, 22),
         "the file ends inside the image ID field (needs 27 bytes, has 22)"},
        {"raw pixels one byte short", file(RAW, 2, 1, 24, 0, repeat(pixel24, 2)).substr(0, 23),
         "the file ends inside the picture data (needs 6 bytes, has 5)"},
        {"packets end before the image", file(RLE, 3, 1, 24, 0, bytes({0x81, 1, 2, 3})),
         "its packets stop before the picture is full"},
        {"run packet without its pixel", file(RLE, 3, 1, 24, 0, bytes({0x80, 1, 2, 3, 0x81, 1})),
         "its packets stop before the picture is full"},
        {"raw packet cut short", file(RLE, 3, 1, 24, 0, bytes({0x02, 1, 2, 3, 4, 5, 6, 7, 8})),
         "its packets stop before the picture is full"},
        // At most 128 pixels per 5-byte packet, so 32 bytes cannot hold 16384 x 16384 pixels.
        {"huge header over a few packets",
         file(RLE, 16384, 16384, 32, ALPHA8, repeat(bytes({0xFF, 1, 2, 3, 4}), 6)),
         "the file ends inside the run-length picture data (needs at least 10485760 bytes, has "
         "30)"},
        {"huge raw header", file(RAW, 16384, 16384, 32, ALPHA8, repeat(bytes({1, 2, 3, 4}), 8)),
         "the file ends inside the picture data (needs 1073741824 bytes, has 32)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const Image image = load(dir, c.file);
        EXPECT_FALSE(image.loaded);
        EXPECT_TRUE(image.pixelsNull);
        EXPECT_EQ(image.width, -1);
        EXPECT_EQ(image.height, -1);
        EXPECT_EQ(image.bitsPerPixel, -1);
        EXPECT_NE(image.problem.find(c.problem), std::string::npos) << image.problem;
    }
}

TEST(TGA, MissingDirectoryAndPipePathsAreNoImages) {
    TempDir dir;
    const std::string pipe = dir.file("pipe.tga");
    // Stops the test if the named pipe cannot be created, since the pipe case would then test
    // nothing.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("missing.tga"), "no such file"},
        {dir.path(), "it is a directory"},
        // A pipe with no writer would block a plain open for ever.
        {pipe, "not a regular file"},
    };
    for (const auto& [path, problem] : cases) {
        SCOPED_TRACE(path);
        int width = -1, height = -1, bits = -1;
        unsigned char dummy = 0;
        // As in load(), the pointer starts at a real byte so the expected null can only come from
        // the loader.
        unsigned char* pixels = &dummy;
        std::string said;
        // Here the whole message must match exactly, not a part of it.
        EXPECT_FALSE(Media::TGA::loadFromFile(path, width, height, bits, pixels, said));
        EXPECT_EQ(pixels, nullptr);
        EXPECT_EQ(said, problem);
    }
}

// Runs a shell command and returns what it printed; fails the test on a non-zero status.
std::string run(const std::string& command) {
    std::string out;
    // popen runs the command through the shell and returns its standard output as a stream.
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return out;
    }
    char buffer[4096];
    std::size_t got = 0;
    // Reads until fread returns 0, which happens at the end of the output and on a read error
    // alike.
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, got);
    }
    // pclose waits for the command and returns its wait status. A failing status is recorded, but
    // the output is still returned, so the caller's own checks still run.
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return out;
}

// Our pixels as ImageMagick prints them: RGBA, top row first.
std::string asTopFirstRGBA(const Image& image) {
    // Our rows are stored bottom first, so walking y down from height - 1 puts the top row first.
    // Grey values are repeated into red, green and blue. Pixels without an alpha byte get 0xFF. A
    // 1x1 grey pixel of 7 becomes 7,7,7,0xFF.
    const int channels = image.bitsPerPixel / 8;
    std::string out;
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            // The pixel at column x of stored row y starts at (y * width + x) * channels. For a
            // 24-bit image 150 wide, pixel (2,1) starts at (150 + 2) * 3 = 456.
            const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * channels;
            const char alpha = channels == 4 ? image.pixels[at + 3] : '\xFF';
            if (channels == 1) {
                out += std::string(3, image.pixels[at]) + alpha;
            } else {
                out += image.pixels.substr(at, 3) + alpha;
            }
        }
    }
    return out;
}

// One RGBA source is turned by convert into twelve files: three depths, each raw or run-length,
// with a bottom or top origin. Each file is read by our loader and by convert, and the two must
// match.
TEST(TGA, AgreesWithImageMagickPixelForPixel) {
    // Wider than one packet, with long runs, short runs and noise in every row.
    const int width = 150;
    const int height = 5;
    std::string source;
    // The fixed seed makes the noise the same on every run, so a failure can be repeated.
    unsigned seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int noise = static_cast<int>(seed >> 16);
            // Row y begins with 135 - 20y equal pixels, from 135 in row 0 down to 55 in row 4, so
            // the first row's run is longer than one 128-pixel packet. After the run, three of
            // every seven pixels share one colour and the rest are noise.
            if (x < 135 - y * 20) {
                source += bytes({200, 40 + y, 10, 255});
            } else if (x % 7 < 3) {
                source += bytes({0, 90, 180, 128});
            } else {
                source += bytes({noise & 255, (noise >> 3) & 255, (noise >> 5) & 255, noise >> 8});
            }
        }
    }
    TempDir dir;
    const std::string sourcePath = dir.write("source.rgba", source);
    struct Kind {
        const char* options;
        int bits;
        unsigned char rawType;
    };
    // rawType is the image type code of the uncompressed file; a run-length file carries that code
    // plus 8.
    const Kind kinds[] = {{"-colorspace gray -type Grayscale", 8, RAW_GREY},
                          {"-alpha off -type TrueColor", 24, RAW},
                          {"-type TrueColorAlpha", 32, RAW}};
    for (const Kind& kind : kinds) {
        for (const bool runLength : {false, true}) {
            for (const bool topFirst : {false, true}) {
                // Every combination writes the same out.tga, replacing the previous one.
                const std::string tga = dir.file("out.tga");
                const std::string command =
                    "convert -size " + std::to_string(width) + "x" + std::to_string(height) +
                    " -depth 8 rgba:" + sourcePath + " " + kind.options + " -compress " +
                    (runLength ? "RLE" : "None") + " -orient " +
                    (topFirst ? "TopLeft" : "BottomLeft") + " " + tga;
                SCOPED_TRACE(command);
                run(command);
                // Make sure ImageMagick wrote the kind of file this case is about.
                const std::string header = run("head -c 18 " + tga);
                ASSERT_EQ(header.size(), 18u);
                ASSERT_EQ(header[2], static_cast<char>(kind.rawType + (runLength ? 8 : 0)));
                ASSERT_EQ(header[16], static_cast<char>(kind.bits));
                ASSERT_EQ((header[17] & TOP_FIRST) != 0, topFirst);

                // ImageMagick keeps TGA rows in file order and only notes the origin;
                // -auto-orient puts the top row first.
                const std::string expected =
                    run("convert " + tga + " -auto-orient -depth 8 rgba:-");
                int w = 0, h = 0, bits = 0;
                unsigned char* pixels = nullptr;
                ASSERT_TRUE(Media::TGA::loadFromFile(tga, w, h, bits, pixels));
                const std::unique_ptr<unsigned char[]> owned(pixels);
                // The buffer length is w * h * bits / 8, computed in size_t, as in load().
                Image image{true, w, h, bits,
                            std::string(reinterpret_cast<const char*>(pixels),
                                        static_cast<std::size_t>(w) * h * bits / 8)};
                EXPECT_EQ(w, width);
                EXPECT_EQ(h, height);
                EXPECT_EQ(bits, kind.bits);
                const std::string ours = asTopFirstRGBA(image);
                // The sizes are asserted equal first because std::mismatch reads expected only as
                // far as ours goes.
                ASSERT_EQ(ours.size(), expected.size());
                const auto mismatch = std::mismatch(ours.begin(), ours.end(), expected.begin());
                EXPECT_TRUE(mismatch.first == ours.end())
                    << "first difference at byte " << (mismatch.first - ours.begin());
            }
        }
    }
}

} // namespace
