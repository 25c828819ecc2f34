/*
 * Checks the WAV reader on hand-built RIFF files and on files made by sox. le, head and chunk
 * assemble the bytes: a 12-byte RIFF/WAVE preamble, a format chunk, then further chunks, each an
 * id, a little-endian length and a body. A good load must report channels, rate and bits and
 * return the data chunk's bytes unchanged. Each refusal is tried from a file and from memory. Both
 * must give the same message, empty data and zero channels.
 */
#include "Media/WAVFile.h"

#include "support/SoundCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using TestSupport::TempDir;

// Writes the value least significant byte first, keeping only the given number of bytes. le(8000,
// 4) gives 0x40, 0x1F, 0, 0.
std::string le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    }
    return out;
}

// "RIFF" header and a format chunk; extra bytes make the chunk longer than 16.
std::string head(unsigned format = 1, unsigned channels = 1, std::uint32_t rate = 8000,
                 unsigned bits = 8, const std::string& extra = "") {
    // Writes 0 for the RIFF size. The result is 36 bytes plus extra: 12 for RIFF, size and WAVE, 8
    // for the format chunk's id and length, and 16 for the format body. Byte rate and block align
    // are derived, so 2 channels of 16 bits at 44100 give 176400 and 4.
    return "RIFF" + le(0, 4) + "WAVEfmt " + le(16 + static_cast<std::uint32_t>(extra.size()), 4) +
           le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * bits / 8, 4) +
           le(channels * bits / 8, 2) + le(bits, 2) + extra;
}

// A chunk is its 4-byte id, the body length in 4 little-endian bytes, then the body. No pad byte
// is added after an odd-length body.
std::string chunk(const std::string& id, const std::string& body) {
    return id + le(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// A vector copy compares directly with getData().
std::vector<unsigned char> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(WAVFile, ReadsMonoAndStereoEightAndSixteenBitSamples) {
    struct Case {
        int channels, bits, rate;
    };
    const TempDir dir;
    for (const Case& c :
         {Case{1, 8, 8000}, Case{2, 8, 11025}, Case{1, 16, 22050}, Case{2, 16, 44100}}) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.bits) + " bits");
        const std::string samples =
            TestSupport::toneSamples(440.0, 0.05, c.channels, c.bits, c.rate);
        const std::string path =
            dir.write("tone.wav", TestSupport::wavBytes(c.channels, c.rate, c.bits, samples));
        Media::WAVFile file(path.c_str());
        ASSERT_TRUE(file.load());
        EXPECT_EQ(file.getNumChannels(), c.channels);
        EXPECT_EQ(file.getRate(), c.rate);
        EXPECT_EQ(file.getBitsPerSample(), c.bits);
        // The data must equal the written samples byte for byte, with no conversion or reordering
        // of channels.
        EXPECT_EQ(file.getData(), bytesOf(samples));
    }
}

TEST(WAVFile, SkipsExtraFormatBytesAndChunksBeforeTheData) {
    const TempDir dir;
    const std::string samples = "\x01\x02\x03\x04";
    // The format chunk is 18 bytes long. A LIST chunk and an empty fact chunk come before the data
    // and another LIST follows it, yet only the four sample bytes may come back.
    const std::string path = dir.write(
        "extra.wav", head(1, 1, 8000, 8, "\xAA\xBB") + chunk("LIST", "INFOtext") +
                         chunk("fact", "") + chunk("data", samples) + chunk("LIST", "after"));
    Media::WAVFile file(path.c_str());
    ASSERT_TRUE(file.load());
    EXPECT_EQ(file.getData(), bytesOf(samples));
}

TEST(WAVFile, RefusesBrokenAndUnplayableFilesAndSaysWhy) {
    // good is the 36-byte header of an 8-bit mono file at 8000 Hz. RIFF is at offset 0, WAVE at 8,
    // and the 16-byte format body at 20. So substr(20, 14) makes a 14-byte body and substr(0, 30)
    // stops inside it. After the oversized LIST header, 12 bytes remain: the 8-byte data header
    // and its 4 bytes.
    const std::string good = head();
    const std::string data = chunk("data", "abcd");
    struct Case {
        const char* what;
        std::string bytes;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"empty file", "", "the file is empty"},
        {"shorter than a header", "RIFF", "the file is too short for a RIFF/WAVE header (4 bytes)"},
        {"cut inside the header", good.substr(0, 30), "the file ends inside the format chunk"},
        {"no RIFF", "RIFX" + good.substr(4) + data, "it is not a RIFF/WAVE file"},
        {"no WAVE", good.substr(0, 8) + "AVI " + good.substr(12) + data,
         "it is not a RIFF/WAVE file"},
        {"cut before the format chunk", good.substr(0, 12),
         "the file ends before the format chunk"},
        {"no format chunk first", "RIFF" + le(0, 4) + "WAVE" + data,
         "the first chunk is \"data\", not the format chunk \"fmt \""},
        {"format chunk under 16 bytes",
         "RIFF" + le(0, 4) + "WAVEfmt " + le(14, 4) + good.substr(20, 14) + data,
         "the format chunk is 14 bytes long, needs at least 16"},
        {"format chunk longer than the file",
         "RIFF" + le(0, 4) + "WAVEfmt " + le(0xFFFFFFFF, 4) + good.substr(20) + data,
         "the file ends inside the format chunk"},
        {"compressed (IEEE float)", head(3, 1, 8000, 32) + data,
         "audio format 3 is not uncompressed PCM (format 1)"},
        {"extensible format", head(0xFFFE, 1, 8000, 16) + data,
         "audio format 65534 is not uncompressed PCM (format 1)"},
        {"zero channels", head(1, 0) + data, "it has no channels"},
        {"zero rate", head(1, 1, 0) + data, "its sample rate 0 is not usable"},
        {"24 bits", head(1, 1, 8000, 24) + chunk("data", "abcdef"),
         "it has 24 bits per sample; only 8 and 16 can be played"},
        {"4 bits", head(1, 1, 8000, 4) + data,
         "it has 4 bits per sample; only 8 and 16 can be played"},
        {"no data chunk", good + chunk("LIST", "abcd"), "the file ends before the \"data\" chunk"},
        {"cut inside a chunk header", good + "dat", "the file ends inside a chunk header"},
        {"data one byte past the end", good + "data" + le(5, 4) + "abcd",
         "the file ends inside the sample data (needs 5 bytes, has 4)"},
        {"data of 4 GiB", good + "data" + le(0xFFFFFFFF, 4) + "abcd",
         "the file ends inside the sample data (needs 4294967295 bytes, has 4)"},
        {"chunk skipping past the end", good + "LIST" + le(0xFFFFFFF0, 4) + data,
         "the file ends inside the \"LIST\" chunk (needs 4294967280 bytes, has 12)"},
        {"unprintable chunk id", good + std::string("\x01\x02zz", 4) + le(9, 4) + "abcd",
         "the file ends inside the \"??zz\" chunk (needs 9 bytes, has 4)"},
    };
    const TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.write("bad.wav", c.bytes);
        Media::WAVFile file(path.c_str());
        EXPECT_FALSE(file.load());
        EXPECT_TRUE(file.getData().empty());
        EXPECT_EQ(file.getNumChannels(), 0);
        EXPECT_EQ(file.getProblem(), c.error);
        // With a null path the object can still load from memory, and it must give the same
        // problem text for the same bytes.
        Media::WAVFile inMemory(nullptr);
        EXPECT_FALSE(inMemory.loadFromMemory(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                             c.bytes.size()));
        EXPECT_EQ(inMemory.getProblem(), c.error);
    }
    // Paths that cannot be read as files at all: a missing file and the directory itself.
    for (const std::string& path : {dir.file("missing.wav"), dir.path()}) {
        Media::WAVFile file(path.c_str());
        EXPECT_FALSE(file.load()) << path;
        EXPECT_EQ(file.getProblem(), path == dir.path() ? "it is a directory" : "no such file");
    }
    // A good load after a failed one says nothing is wrong.
    const std::string path = dir.write("good.wav", good + data);
    Media::WAVFile file(path.c_str());
    EXPECT_TRUE(file.load());
    EXPECT_EQ(file.getProblem(), "");
}

// Files written by another tool give exactly the samples that tool reads from them.
TEST(WAVFile, AgreesWithSox) {
    if (!TestSupport::haveSox()) {
        GTEST_SKIP() << "sox is not installed";
    }
    struct Case {
        int channels, bits, rate;
    };
    const TempDir dir;
    for (const Case& c :
         {Case{1, 8, 8000}, Case{2, 8, 22050}, Case{1, 16, 11025}, Case{2, 16, 44100}}) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels, " + std::to_string(c.bits) + " bits");
        const std::string wav = dir.file("sox.wav");
        const std::string raw = dir.file("sox.raw");
        // Two tones, so the two channels of a stereo file differ.
        ASSERT_EQ(TestSupport::runCommand("sox -n -r " + std::to_string(c.rate) + " -c " +
                                          std::to_string(c.channels) + " -b " +
                                          std::to_string(c.bits) + " " + wav +
                                          " synth 0.1 sine 440 sine 660 vol 0.5"),
                  0);
        // Writes the same samples as a headerless raw file, so the WAV's data chunk must match it
        // exactly.
        ASSERT_EQ(TestSupport::runCommand("sox " + wav + " -t raw " + raw), 0);
        Media::WAVFile file(wav.c_str());
        ASSERT_TRUE(file.load());
        EXPECT_EQ(file.getNumChannels(), c.channels);
        EXPECT_EQ(file.getRate(), c.rate);
        EXPECT_EQ(file.getBitsPerSample(), c.bits);
        const std::string expected = TestSupport::readFile(raw);
        // Comparing sizes first shows both lengths when they differ. The content check that
        // follows is a plain true or false and prints no bytes.
        EXPECT_EQ(file.getData().size(), expected.size());
        EXPECT_TRUE(file.getData() == bytesOf(expected));
    }
}

} // namespace
