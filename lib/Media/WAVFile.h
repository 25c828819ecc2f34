#pragma once

#include "Media/SoundFileSource.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Media {

// Reads an uncompressed PCM WAV file: the "fmt " chunk must come first, chunks before "data"
// are skipped. Only 8- and 16-bit samples are taken, as those are all the sound controller
// can play.
class WAVFile {
public:
    // The largest file read: over half an hour of 16-bit 48 kHz stereo.
    static constexpr std::size_t MAX_FILE_BYTES = 256u << 20;

    explicit WAVFile(const char* fileName);

    // True when the whole sample data was read. A failed load leaves no data and says why in
    // getProblem().
    bool load();
    // The same for the bytes of a WAV file already in memory; the file name is not used.
    bool loadFromMemory(const unsigned char* data, std::size_t size);
    // Why the last load failed, in words for a message; empty after a load that succeeded.
    const std::string& getProblem() const { return m_source.getProblem(); }

    int getNumChannels() const { return m_channels; }
    // Samples per second.
    int getRate() const { return m_rate; }
    int getBitsPerSample() const { return m_bitsPerSample; }
    // The sample bytes as stored: 8-bit unsigned or 16-bit signed little-endian, interleaved.
    const std::vector<unsigned char>& getData() const { return m_data; }

private:
    SoundFileSource m_source;
    int m_channels = 0;
    int m_rate = 0;
    int m_bitsPerSample = 0;
    std::vector<unsigned char> m_data;
};

} // namespace Media
