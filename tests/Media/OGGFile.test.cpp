#include "Media/OGGFile.h"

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

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One channel of 16-bit little-endian interleaved samples as -1..1.
std::vector<float> channel(const std::vector<unsigned char>& data, int channels, int which) {
    std::vector<float> out;
    const std::size_t frame = static_cast<std::size_t>(channels) * 2;
    for (std::size_t at = static_cast<std::size_t>(which) * 2; at + 1 < data.size(); at += frame) {
        out.push_back(static_cast<float>(static_cast<std::int16_t>(data[at] | data[at + 1] << 8)) /
                      32768.0f);
    }
    return out;
}

// Makes an Ogg Vorbis file with sox: a tone per channel.
std::string soxOgg(const TempDir& dir, const std::string& name, int channels, int rate,
                   double seconds, const std::string& tones) {
    const std::string path = dir.file(name);
    const int status = TestSupport::runCommand("sox -n -r " + std::to_string(rate) + " -c " +
                                               std::to_string(channels) + " " + path + " synth " +
                                               std::to_string(seconds) + " " + tones + " vol 0.5");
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
        ASSERT_EQ(TestSupport::runCommand("sox " + ogg + " -t s16 " + raw), 0);

        Media::OGGFile file(ogg.c_str());
        ASSERT_TRUE(file.load());
        EXPECT_EQ(file.getNumChannels(), c.channels);
        EXPECT_EQ(file.getRate(), c.rate);
        const std::string expected = readFile(raw);
        ASSERT_EQ(file.getData().size(), expected.size());
        EXPECT_TRUE(file.getData() == std::vector<unsigned char>(expected.begin(), expected.end()));
        // The first channel holds the 440 Hz tone, a stereo file's second the 880 Hz one.
        const std::vector<float> first = channel(file.getData(), c.channels, 0);
        EXPECT_GT(TestSupport::toneLevel(first, c.rate, 440.0, 0, first.size()), 0.3);
        EXPECT_LT(TestSupport::toneLevel(first, c.rate, 880.0, 0, first.size()), 0.05);
        if (c.channels == 2) {
            const std::vector<float> second = channel(file.getData(), 2, 1);
            EXPECT_GT(TestSupport::toneLevel(second, c.rate, 880.0, 0, second.size()), 0.3);
        }
    }
}

TEST(OGGFile, RefusesWhatIsNoOggVorbisStream) {
    const TempDir dir;
    std::vector<std::string> paths = {
        dir.file("missing.ogg"),
        dir.path(),
        dir.write("empty.ogg", ""),
        dir.write("wave.ogg", TestSupport::toneWav(440.0, 0.1)),
        dir.write("text.ogg", "OggS but nothing after it"),
    };
    if (TestSupport::haveSox()) {
        const std::string whole = readFile(soxOgg(dir, "whole.ogg", 1, 22050, 0.2, "sine 440"));
        paths.push_back(dir.write("header-cut.ogg", whole.substr(0, 200)));
    }
    for (const std::string& path : paths) {
        Media::OGGFile file(path.c_str());
        EXPECT_FALSE(file.load()) << path;
        EXPECT_TRUE(file.getData().empty()) << path;
    }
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

    Media::OGGFile exact(ogg.c_str(), size);
    EXPECT_TRUE(exact.load());
    Media::OGGFile tooSmall(ogg.c_str(), size - 1);
    EXPECT_FALSE(tooSmall.load());
    EXPECT_TRUE(tooSmall.getData().empty());
}

} // namespace
