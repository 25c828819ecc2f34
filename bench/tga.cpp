// Decoding a 1024 x 1024 32-bit run-length TGA from a file: our reader against stb_image on
// the same file. The picture has flat areas (long runs), tiles (short runs) and noise (raw
// packets), like a game texture.
#include "Media/TGA.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>
#include <stb/stb_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int SIDE = 1024;
constexpr std::size_t MAX_PACKET = 128;

using Pixel = std::uint32_t; // bytes blue, green, red, alpha in the file

// Sky at the top, tiles and a flat disc in the middle, noisy ground below.
std::vector<Pixel> makePicture() {
    std::vector<Pixel> picture(static_cast<std::size_t>(SIDE) * SIDE);
    std::uint32_t seed = 1;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            seed = seed * 1664525u + 1013904223u;
            Pixel p;
            const int dx = x - 700, dy = y - 500;
            if (dx * dx + dy * dy < 150 * 150) {
                p = 0xFF20C0F0u;
            } else if (y < 340) {
                p = 0xFF000000u | static_cast<Pixel>(255 - y / 2) << 16 |
                    static_cast<Pixel>(120 + y / 4) << 8 | 200u;
            } else if (y < 680) {
                p = ((x / 16 + y / 16) % 2) ? 0xFF808080u : 0xFF604020u;
            } else {
                // Ground: mostly noise, with some flat stones.
                p = ((x / 24) % 5 == 0) ? 0xFF303030u : 0xFF000000u | (seed >> 8);
            }
            // Rows top first, as the file's descriptor will say.
            picture[static_cast<std::size_t>(y) * SIDE + x] = p;
        }
    }
    return picture;
}

void appendPixel(std::string& out, Pixel p) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((p >> (8 * i)) & 0xFF);
    }
}

// Run packets for two or more equal pixels, raw packets for the rest, row by row.
std::string encode(const std::vector<Pixel>& picture) {
    std::string out(18, '\0');
    out[2] = 10;
    out[12] = static_cast<char>(SIDE & 0xFF);
    out[13] = static_cast<char>(SIDE >> 8);
    out[14] = static_cast<char>(SIDE & 0xFF);
    out[15] = static_cast<char>(SIDE >> 8);
    out[16] = 32;
    out[17] = 0x28;
    for (std::size_t row = 0; row < static_cast<std::size_t>(SIDE); ++row) {
        const Pixel* p = picture.data() + row * SIDE;
        std::size_t x = 0;
        while (x < static_cast<std::size_t>(SIDE)) {
            std::size_t run = 1;
            while (x + run < SIDE && run < MAX_PACKET && p[x + run] == p[x]) {
                ++run;
            }
            if (run > 1) {
                out += static_cast<char>(0x80 | (run - 1));
                appendPixel(out, p[x]);
                x += run;
                continue;
            }
            std::size_t raw = 1;
            while (x + raw < SIDE && raw < MAX_PACKET &&
                   !(x + raw + 1 < SIDE && p[x + raw] == p[x + raw + 1])) {
                ++raw;
            }
            out += static_cast<char>(raw - 1);
            for (std::size_t i = 0; i < raw; ++i) {
                appendPixel(out, p[x + i]);
            }
            x += raw;
        }
    }
    return out;
}

// Written once; both readers decode this file. The path outlives every static object, since
// the file is removed at exit.
const std::string& pictureFile() {
    static const std::string* const l_path = [] {
        auto* path = new std::string("/tmp/tarvel-bench-" + std::to_string(getpid()) + ".tga");
        const std::string bytes = encode(makePicture());
        std::FILE* file = std::fopen(path->c_str(), "wb");
        if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", path->c_str());
            std::exit(1);
        }
        std::fclose(file);
        std::atexit([] { std::remove(pictureFile().c_str()); });
        return path;
    }();
    return *l_path;
}

// Both readers must see the same picture, or the comparison means nothing.
bool readersAgree() {
    int width = 0, height = 0, bits = 0;
    unsigned char* ours = nullptr;
    const bool loaded = Media::TGA::loadFromFile(pictureFile(), width, height, bits, ours);
    const std::unique_ptr<unsigned char[]> owned(ours);
    stbi_set_flip_vertically_on_load(1);
    int stbWidth = 0, stbHeight = 0, channels = 0;
    unsigned char* theirs = stbi_load(pictureFile().c_str(), &stbWidth, &stbHeight, &channels, 0);
    stbi_set_flip_vertically_on_load(0);
    const bool same = loaded && theirs && width == stbWidth && height == stbHeight &&
                      bits == channels * 8 &&
                      std::memcmp(ours, theirs, static_cast<std::size_t>(SIDE) * SIDE * 4) == 0;
    stbi_image_free(theirs);
    return same;
}

bool readOurs() {
    int width = 0, height = 0, bits = 0;
    unsigned char* pixels = nullptr;
    if (!Media::TGA::loadFromFile(pictureFile(), width, height, bits, pixels)) {
        return false;
    }
    benchmark::DoNotOptimize(pixels);
    delete[] pixels;
    return true;
}

bool readStb() {
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(pictureFile().c_str(), &width, &height, &channels, 0);
    if (!pixels) {
        return false;
    }
    benchmark::DoNotOptimize(pixels);
    stbi_image_free(pixels);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!readersAgree()) {
        std::fprintf(stderr, "the readers disagree on %s\n", pictureFile().c_str());
        return 1;
    }
    std::FILE* file = std::fopen(pictureFile().c_str(), "rb");
    if (file && std::fseek(file, 0, SEEK_END) == 0) {
        benchmark::AddCustomContext("tga_file_bytes", std::to_string(std::ftell(file)));
    }
    if (file) {
        std::fclose(file);
    }
    return Bench::SideBySide({"BM_TGA_Ours", readOurs}, {"BM_TGA_Stb", readStb},
                             std::int64_t{SIDE} * SIDE * 4)
        .run(argc, argv);
}
