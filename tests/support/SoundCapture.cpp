/*
 * Reads OpenAL Soft's wave-writer output back into a mono float signal and measures tones in it,
 * and builds WAV bytes for tests to play. SoundCapture points ALSOFT_CONF at a config in its own
 * scratch directory that selects the wave driver. read walks the RIFF chunks, takes the format
 * from "fmt " and averages each frame's channels from "data". level and tailLevel turn times into
 * sample indices for toneLevel, a Goertzel filter.
 */
#include "support/SoundCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sys/wait.h>
#include <thread>

namespace TestSupport {

namespace {

constexpr unsigned PCM = 1;
constexpr unsigned IEEE_FLOAT = 3;
constexpr unsigned EXTENSIBLE = 0xFFFE;
// In an extensible format chunk the sub-format's first two bytes sit here; they repeat the
// plain format tag.
constexpr std::size_t SUBFORMAT_OFFSET = 24;

// Reads count bytes from at as a little-endian number, starting with the highest byte and shifting
// it up; bytes 0x34 0x12 give 0x1234.
std::uint32_t le(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Appends the low count bytes of value, least significant first, the inverse of le.
void putLE(std::string& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    }
}

// One sample as -1..1.
float sampleAt(const std::string& bytes, std::size_t at, unsigned format, unsigned bits) {
    // Only 32-bit float samples are taken as float, copied bit for bit from the raw integer.
    if (format == IEEE_FLOAT && bits == 32) {
        float value = 0;
        const std::uint32_t raw = le(bytes, at, 4);
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    switch (bits) {
    case 8:
        // 8-bit samples are unsigned with 128 as silence, so 0 maps to -1 and 255 to about 0.99.
        return (static_cast<float>(static_cast<unsigned char>(bytes[at])) - 128.0f) / 128.0f;
    case 16:
        // Signed samples are divided by 2^15 or 2^31, so the most negative value maps to exactly
        // -1.
        return static_cast<float>(static_cast<std::int16_t>(le(bytes, at, 2))) / 32768.0f;
    case 32:
        return static_cast<float>(static_cast<std::int32_t>(le(bytes, at, 4)) / 2147483648.0);
    default:
        // Any other width reads as silence.
        return 0.0f;
    }
}

} // namespace

double CapturedSound::seconds() const {
    // A sound with no rate, as when nothing was read, lasts zero seconds instead of dividing by
    // zero.
    return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0;
}

double CapturedSound::level(double frequency, double from, double to) const {
    const auto index = [this](double time) {
        // Times are clamped to the recording before becoming indices, so the default of 1e9 for to
        // means the end; at 22050 Hz, 0.5 s gives index 11025.
        return static_cast<std::size_t>(std::clamp(time, 0.0, seconds()) * rate);
    };
    return toneLevel(samples, rate, frequency, index(from), index(to));
}

double CapturedSound::tailLevel(double frequency, double seconds) const {
    // A tail longer than the recording starts at a negative time, which level clamps to zero, so
    // the whole recording is measured.
    return level(frequency, this->seconds() - seconds);
}

SoundCapture::SoundCapture() : m_file(m_dir.file("capture.wav")) {
    const std::string conf =
        m_dir.write("alsoft.conf", "[general]\ndrivers=wave\n[wave]\nfile=" + m_file + "\n");
    setenv("ALSOFT_CONF", conf.c_str(), 1);
}

CapturedSound SoundCapture::read() const {
    const std::string bytes = readFile(m_file);
    CapturedSound sound;
    // Less than the 12-byte "RIFF", size, "WAVE" header fails the test and returns an empty sound.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        ADD_FAILURE() << "the capture " << m_file << " is no WAV file";
        return sound;
    }
    unsigned format = 0, bits = 0;
    // Chunks follow that header, each an 8-byte id and size, then its body.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A fmt chunk is used only when it holds the 16 basic bytes and fits in the file; bits per
        // sample sits at offset 14 of its body.
        if (id == "fmt " && size >= 16 && body + size <= bytes.size()) {
            format = le(bytes, body, 2);
            sound.channels = static_cast<int>(le(bytes, body + 2, 2));
            sound.rate = static_cast<int>(le(bytes, body + 4, 4));
            bits = le(bytes, body + 14, 2);
            // For the extensible tag the real tag is taken from the sub-format, so decoding and
            // the check below see 1 or 3.
            if (format == EXTENSIBLE && size >= SUBFORMAT_OFFSET + 2) {
                format = le(bytes, body + SUBFORMAT_OFFSET, 2);
            }
        } else if (id == "data" && sound.channels > 0 && bits % 8 == 0 && bits > 0) {
            // The writer fills in the size when the device closes; take what is there anyway.
            const std::size_t end = std::min(bytes.size(), body + size);
            // A frame holds one sample per channel, so stereo 16-bit gives 4 bytes; a partial
            // frame at the end is dropped by the loop condition.
            const std::size_t frameBytes = static_cast<std::size_t>(sound.channels) * bits / 8;
            for (std::size_t frame = body; frame + frameBytes <= end; frame += frameBytes) {
                float sum = 0.0f;
                for (int c = 0; c < sound.channels; ++c) {
                    sum += sampleAt(bytes, frame + static_cast<std::size_t>(c) * bits / 8, format,
                                    bits);
                }
                // Channels are averaged, not summed, so a tone equal in every channel keeps its
                // amplitude.
                sound.samples.push_back(sum / static_cast<float>(sound.channels));
            }
            // The format is checked after decoding, so an unexpected tag still returns its samples
            // and only marks the test failed.
            EXPECT_TRUE(format == PCM || format == IEEE_FLOAT) << "format " << format;
            return sound;
        }
        // Chunk bodies are padded to an even length; a 7-byte chunk starting at 12 puts the next
        // one at 12 + 8 + 7 + 1 = 28.
        at = body + size + (size & 1);
    }
    // Reaching the end with no usable data chunk, for instance one that comes before fmt, fails
    // the test.
    ADD_FAILURE() << "the capture " << m_file << " has no samples";
    return sound;
}

void disableSoundDevice(const TempDir& dir) {
    // The wave file lies in a directory that does not exist, so the only driver cannot open its
    // output.
    const std::string conf =
        dir.write("alsoft.conf",
                  "[general]\ndrivers=wave\n[wave]\nfile=" + dir.file("missing/out.wav") + "\n");
    setenv("ALSOFT_CONF", conf.c_str(), 1);
}

double toneLevel(const std::vector<float>& samples, int rate, double frequency, std::size_t begin,
                 std::size_t end) {
    // end is capped at the sample count; an empty or reversed range, or no rate, gives 0.
    end = std::min(end, samples.size());
    if (begin >= end || rate <= 0) {
        return 0.0;
    }
    // Goertzel recurrence s[n] = x[n] + 2cos(w)s[n-1] - s[n-2] with w = 2*pi*f/rate; 1000 Hz at
    // 22050 Hz gives w about 0.285 and a coefficient about 1.92.
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / rate);
    double previous = 0.0, beforePrevious = 0.0;
    for (std::size_t i = begin; i < end; ++i) {
        const double current = samples[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // This is the squared magnitude of the frequency's DFT bin, taken from the last two states;
    // max with zero keeps rounding error out of sqrt.
    const double power = previous * previous + beforePrevious * beforePrevious -
                         coefficient * previous * beforePrevious;
    // A sine of amplitude A over N samples gives a magnitude of about A*N/2, so 2*sqrt(power)/N
    // gives back about A.
    return 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(end - begin);
}

std::string wavBytes(int channels, int rate, int bitsPerSample, const std::string& samples) {
    // blockAlign is the bytes per frame, 4 for two 16-bit channels; the byte rate below is rate
    // times that.
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels * bitsPerSample / 8);
    std::string out = "RIFF";
    // The RIFF size counts everything after its own field: "WAVE" (4), the fmt chunk (8 + 16) and
    // the data header (8) make 36, plus the samples.
    putLE(out, static_cast<std::uint32_t>(36 + samples.size()), 4);
    out += "WAVEfmt ";
    putLE(out, 16, 4);
    putLE(out, PCM, 2);
    putLE(out, static_cast<std::uint32_t>(channels), 2);
    putLE(out, static_cast<std::uint32_t>(rate), 4);
    putLE(out, static_cast<std::uint32_t>(rate) * blockAlign, 4);
    putLE(out, blockAlign, 2);
    putLE(out, static_cast<std::uint32_t>(bitsPerSample), 2);
    out += "data";
    putLE(out, static_cast<std::uint32_t>(samples.size()), 4);
    return out + samples;
}

std::string toneSamples(double frequency, double seconds, int channels, int bitsPerSample, int rate,
                        double amplitude) {
    std::string out;
    // The frame count truncates: 0.1 s at 22050 Hz gives 2205 frames.
    const int frames = static_cast<int>(seconds * rate);
    for (int i = 0; i < frames; ++i) {
        const double value = amplitude * std::sin(2.0 * std::numbers::pi * frequency * i / rate);
        for (int c = 0; c < channels; ++c) {
            if (bitsPerSample == 8) {
                // 8-bit samples are unsigned around 128, scaled by 127 so an amplitude of 1 stays
                // within 1..255.
                out += static_cast<char>(static_cast<int>(std::lround(128.0 + 127.0 * value)));
            } else {
                // Any width but 8 is written as 16-bit signed; casting the rounded value to uint16
                // keeps the two's-complement bytes of a negative one.
                putLE(out, static_cast<std::uint16_t>(std::lround(32767.0 * value)), 2);
            }
        }
    }
    return out;
}

std::string toneWav(double frequency, double seconds, int channels, int bitsPerSample, int rate,
                    double amplitude) {
    return wavBytes(channels, rate, bitsPerSample,
                    toneSamples(frequency, seconds, channels, bitsPerSample, rate, amplitude));
}

int runCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    // -1 also covers a command ended by a signal, since only a normal exit gives a status.
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool haveSox() {
    // Looks sox up with the shell's command -v, all output discarded.
    return runCommand("command -v sox >/dev/null 2>&1") == 0;
}

bool waitFor(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        // The condition is tested before the deadline, so one that already holds gives true even
        // with zero seconds.
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void sleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace TestSupport
