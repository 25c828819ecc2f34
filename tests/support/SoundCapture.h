#pragma once

#include "support/TempDir.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

// What the wave writer recorded, mixed down to one channel with samples in -1..1.
struct CapturedSound {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;

    double seconds() const;
    // Amplitude of the tone at the frequency (Hz) between the two times in seconds; a sine
    // of amplitude A gives about A.
    double level(double frequency, double from = 0.0, double to = 1e9) const;
    // The same over the last seconds of the recording.
    double tailLevel(double frequency, double seconds) const;
};

// Sends everything the default OpenAL device plays to a WAV file, through OpenAL Soft's wave
// writer. The library reads its configuration once, at its first use, so build this before
// any device is opened; every test runs in its own process.
class SoundCapture {
public:
    SoundCapture();
    SoundCapture(const SoundCapture&) = delete;
    SoundCapture& operator=(const SoundCapture&) = delete;

    const TempDir& dir() const { return m_dir; }
    const std::string& file() const { return m_file; }
    // Reads the recording back; the device must be closed first, as the writer completes the
    // file then. A file it cannot read fails the test and gives an empty sound.
    CapturedSound read() const;

private:
    TempDir m_dir;
    std::string m_file;
};

// Makes opening the default OpenAL device fail, as on a machine without a sound card: the
// wave writer is the only driver and its file cannot be created.
void disableSoundDevice(const TempDir& dir);

// Amplitude of the tone at the frequency (Hz) in samples [begin, end) (Goertzel).
double toneLevel(const std::vector<float>& samples, int rate, double frequency, std::size_t begin,
                 std::size_t end);

// A PCM WAV file with the given sample bytes.
std::string wavBytes(int channels, int rate, int bitsPerSample, const std::string& samples);
// Sample bytes of a sine tone, the same in every channel: 8-bit unsigned or 16-bit signed.
std::string toneSamples(double frequency, double seconds, int channels, int bitsPerSample, int rate,
                        double amplitude = 0.5);
// A WAV file of a sine tone.
std::string toneWav(double frequency, double seconds, int channels = 1, int bitsPerSample = 16,
                    int rate = 22050, double amplitude = 0.5);

// Runs a shell command and gives its exit status (-1 when it could not run).
int runCommand(const std::string& command);
bool haveSox();

// Polls the condition every few milliseconds until it holds or the time is up.
bool waitFor(const std::function<bool()>& condition, double seconds);
void sleepSeconds(double seconds);

} // namespace TestSupport
