#pragma once

#include "Media/SoundFileSource.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Media {

// Decodes an Ogg Vorbis file to 16-bit signed little-endian samples through libvorbisfile.
class OGGFile {
public:
    // The most decoded sample bytes a file may give (about six minutes of 48 kHz stereo), so
    // that a small forged file cannot make us decode without end.
    static constexpr std::size_t MAX_DATA_BYTES = 64u << 20;
    // The largest file read. Compressed music is a tenth of its samples; the rest is room for
    // what a file may carry besides, such as cover pictures in its comments.
    static constexpr std::size_t MAX_FILE_BYTES = 64u << 20;

    // A stream that decodes to more than maxDataBytes is refused.
    explicit OGGFile(const char* fileName, std::size_t maxDataBytes = MAX_DATA_BYTES);

    // True when the stream was decoded to its end. A failed load leaves no data and says why
    // in getProblem().
    bool load();
    // The same for the bytes of an Ogg Vorbis file already in memory; the file name is not used.
    bool loadFromMemory(const unsigned char* data, std::size_t size);
    // What is wrong with the file, in words for a message: why the last load failed, or for a
    // load that succeeded, that the stream stops short of its end mark (the file was cut, and
    // only the part before the cut was decoded). Empty for a sound file.
    const std::string& getProblem() const { return m_source.getProblem(); }

    int getNumChannels() const { return m_channels; }
    int getRate() const { return m_rate; }
    // Interleaved 16-bit signed little-endian samples.
    const std::vector<unsigned char>& getData() const { return m_data; }

private:
    SoundFileSource m_source;
    std::size_t m_maxDataBytes;
    int m_channels = 0;
    int m_rate = 0;
    std::vector<unsigned char> m_data;
};

} // namespace Media
