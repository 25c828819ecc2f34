/*
 * Tests OGGFile, which decodes Ogg Vorbis from a file or from memory into interleaved 16-bit
 * sample bytes with a channel count and rate. When it refuses a stream or stops early, getProblem
 * gives the reason. Tests that need real streams make them with the sox command and are skipped
 * when sox is absent; sox's own decode of the same file gives the expected bytes. The tests cover
 * bad inputs, a stream cut short, and a byte limit passed as the second constructor argument.
 */
#include "Media/OGGFile.h"

#include "support/SoundCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using TestSupport::TempDir;

// One channel of 16-bit little-endian interleaved samples as -1..1.
std::vector<float> channel(const std::vector<unsigned char>& data, int channels, int which) {
    std::vector<float> out;
    // A frame is 2 bytes per channel, so for stereo channel 1 reads bytes 2-3, 6-7 and so on.
    const std::size_t frame = static_cast<std::size_t>(channels) * 2;
    for (std::size_t at = static_cast<std::size_t>(which) * 2; at + 1 < data.size(); at += frame) {
        // The two bytes are joined low byte first and cast to int16 to restore the sign; dividing
        // by 32768 maps the result to -1..1.
        out.push_back(static_cast<float>(static_cast<std::int16_t>(data[at] | data[at + 1] << 8)) /
                      32768.0f);
    }
    return out;
}

// Makes an Ogg Vorbis file with sox: a tone per channel.
std::string soxOgg(const TempDir& dir, const std::string& name, int channels, int rate,
                   double seconds, const std::string& tones) {
    const std::string path = dir.file(name);
    // sox picks Ogg output from the .ogg name. vol 0.5 halves the amplitude so the tones stay
    // below clipping.
    const int status = TestSupport::runCommand("sox -n -r " + std::to_string(rate) + " -c " +
                                               std::to_string(channels) + " " + path + " synth " +
                                               std::to_string(seconds) + " " + tones + " vol 0.5");
    // Uses EXPECT, not ASSERT, so the caller goes on, and a file sox failed to write makes the
    // later load fail.
    EXPECT_EQ(status, 0);
    return path;
}

TEST(OGGFile, DecodesWhatSoxEncodedToTheSameSamples) {
    if (!TestSupport::haveSox()) {
        GTEST_SKIP() << "sox is not installed";
    }
    struct Case {
        int channels, rate;
        const char* tones;
    };
    const TempDir dir;
    for (const Case& c : {Case{1, 22050, "sine 440"}, Case{2, 44100, "sine 440 sine 880"}}) {
        SCOPED_TRACE(std::to_string(c.channels) + " channels");
        const std::string ogg = soxOgg(dir, "tone.ogg", c.channels, c.rate, 0.5, c.tones);
        const std::string raw = dir.file("tone.raw");
        // sox decodes the same file to raw signed 16-bit samples, which become the reference
        // bytes.
        ASSERT_EQ(TestSupport::runCommand("sox " + ogg + " -t s16 " + raw), 0);

        Media::OGGFile file(ogg.c_str());
        ASSERT_TRUE(file.load());
        EXPECT_EQ(file.getNumChannels(), c.channels);
        EXPECT_EQ(file.getRate(), c.rate);
        const std::string expected = TestSupport::readFile(raw);
        ASSERT_EQ(file.getData().size(), expected.size());
        // The decoded bytes must match sox's byte for byte.
        EXPECT_TRUE(file.getData() == std::vector<unsigned char>(expected.begin(), expected.end()));
        // The first channel holds the 440 Hz tone, a stereo file's second the 880 Hz one.
        const std::vector<float> first = channel(file.getData(), c.channels, 0);
        // The tone each channel holds must stand well above the other tone's level.
        EXPECT_GT(TestSupport::toneLevel(first, c.rate, 440.0, 0, first.size()), 0.3);
        EXPECT_LT(TestSupport::toneLevel(first, c.rate, 880.0, 0, first.size()), 0.05);
        if (c.channels == 2) {
            const std::vector<float> second = channel(file.getData(), 2, 1);
            EXPECT_GT(TestSupport::toneLevel(second, c.rate, 880.0, 0, second.size()), 0.3);
        }
    }
}

TEST(OGGFile, RefusesWhatIsNoOggVorbisStreamAndSaysWhy) {
    const std::string HEADERS_CUT =
        "it is an Ogg file without whole Vorbis headers (cut short, or not Vorbis)";
    const TempDir dir;
    // Covers in turn an absent path, a directory, an empty file, WAV data, and text that starts
    // with the Ogg capture pattern.
    std::vector<std::pair<std::string, std::string>> cases = {
        {dir.file("missing.ogg"), "no such file"},
        {dir.path(), "it is a directory"},
        {dir.write("empty.ogg", ""), "the file is empty"},
        {dir.write("wave.ogg", TestSupport::toneWav(440.0, 0.1)), "it is not an Ogg Vorbis stream"},
        {dir.write("text.ogg", "OggS but nothing after it"), HEADERS_CUT},
    };
    if (TestSupport::haveSox()) {
        const std::string whole =
            TestSupport::readFile(soxOgg(dir, "whole.ogg", 1, 22050, 0.2, "sine 440"));
        // The first 200 bytes of a real stream cut it inside its headers, giving the same message
        // as the text file.
        cases.emplace_back(dir.write("header-cut.ogg", whole.substr(0, 200)), HEADERS_CUT);
    }
    for (const auto& [path, error] : cases) {
        Media::OGGFile file(path.c_str());
        EXPECT_FALSE(file.load()) << path;
        // A refused file leaves no partial data behind.
        EXPECT_TRUE(file.getData().empty()) << path;
        EXPECT_EQ(file.getProblem(), error) << path;
    }
}

// The decoder stops quietly where a file was cut: what comes before plays, and the cut is noted.
TEST(OGGFile, AStreamCutShortDecodesUpToTheCutAndSaysSo) {
    if (!TestSupport::haveSox()) {
        GTEST_SKIP() << "sox is not installed";
    }
    const TempDir dir;
    // White noise at 1 second makes a stream long enough that cutting it at two thirds leaves
    // whole audio before the cut.
    const std::string ogg = soxOgg(dir, "noise.ogg", 2, 44100, 1.0, "whitenoise");
    Media::OGGFile whole(ogg.c_str());
    ASSERT_TRUE(whole.load());
    EXPECT_EQ(whole.getProblem(), "");

    const std::string bytes = TestSupport::readFile(ogg);
    const std::string cut = dir.write("cut.ogg", bytes.substr(0, bytes.size() * 2 / 3));
    Media::OGGFile file(cut.c_str());
    // A cut stream still loads: the samples before the cut are kept, and the message gives their
    // byte count.
    ASSERT_TRUE(file.load());
    EXPECT_GT(file.getData().size(), 0u);
    EXPECT_LT(file.getData().size(), whole.getData().size());
    EXPECT_EQ(file.getProblem(), "the stream stops short of its end mark (the file is cut short "
                                 "after " +
                                     std::to_string(file.getData().size()) + " bytes of samples)");

    // The same bytes from memory decode the same.
    const std::string cutBytes = TestSupport::readFile(cut);
    // A null name is used for memory loading, and the result must match loading the same bytes
    // from the file.
    Media::OGGFile inMemory(nullptr);
    ASSERT_TRUE(inMemory.loadFromMemory(reinterpret_cast<const unsigned char*>(cutBytes.data()),
                                        cutBytes.size()));
    EXPECT_EQ(inMemory.getData(), file.getData());
    EXPECT_EQ(inMemory.getProblem(), file.getProblem());
}

TEST(OGGFile, RefusesAStreamLongerThanTheLimit) {
    if (!TestSupport::haveSox()) {
        GTEST_SKIP() << "sox is not installed";
    }
    const TempDir dir;
    const std::string ogg = soxOgg(dir, "tone.ogg", 1, 8000, 1.0, "sine 440");
    Media::OGGFile unlimited(ogg.c_str());
    ASSERT_TRUE(unlimited.load());
    const std::size_t size = unlimited.getData().size();

    // A limit equal to the decoded size is accepted; one byte less refuses the file and clears its
    // data.
    Media::OGGFile exact(ogg.c_str(), size);
    EXPECT_TRUE(exact.load());
    EXPECT_EQ(exact.getProblem(), "");
    Media::OGGFile tooSmall(ogg.c_str(), size - 1);
    EXPECT_FALSE(tooSmall.load());
    EXPECT_TRUE(tooSmall.getData().empty());
    EXPECT_EQ(tooSmall.getProblem(),
              "it decodes to more than " + std::to_string(size - 1) + " bytes of samples");
}

} // namespace
