/*
 * Parses a RIFF/WAVE file held in memory with a bounds-counting Reader and, on success, stores its
 * PCM format and a copy of its sample bytes. loadFromMemory resets the object, then reads the RIFF
 * and WAVE tags and the format chunk, skips chunks up to "data", and copies that chunk. Every
 * refusal goes through m_source.refuse, so its reason lands in getProblem() and the object stays
 * empty; load only reads the file and passes its bytes here.
 */
#include "Media/WAVFile.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

namespace Media {

namespace {

// The PCM fields of the format chunk take 16 bytes; any further bytes of a longer chunk are
// skipped.
constexpr std::uint32_t MIN_FORMAT_SIZE = 16;
constexpr unsigned PCM = 1;

// Walks the file front to back and keeps count of what is left, so that no size taken from
// the file can make us skip past its end or allocate more than it holds.
class Reader {
public:
    // m_left counts the bytes after m_at, and read and skip check against it before moving, so
    // neither goes past the end.
    Reader(const unsigned char* data, std::size_t size) : m_at(data), m_left(size) {}

    std::uint64_t left() const { return m_left; }
    const unsigned char* at() const { return m_at; }

    // Fails without copying or moving when fewer than count bytes remain.
    bool read(void* out, std::uint64_t count) {
        if (count > m_left) {
            return false;
        }
        std::memcpy(out, m_at, static_cast<std::size_t>(count));
        return skip(count);
    }

    bool skip(std::uint64_t count) {
        if (count > m_left) {
            return false;
        }
        m_at += count;
        m_left -= count;
        return true;
    }

    // Little-endian, as RIFF stores numbers: the bytes 0x44 0xAC read as 44100.
    bool u16(unsigned& value) {
        unsigned char bytes[2];
        if (!read(bytes, 2)) {
            return false;
        }
        value = bytes[0] | static_cast<unsigned>(bytes[1]) << 8;
        return true;
    }

    bool u32(std::uint32_t& value) {
        unsigned char bytes[4];
        if (!read(bytes, 4)) {
            return false;
        }
        value = bytes[0] | static_cast<std::uint32_t>(bytes[1]) << 8 |
                static_cast<std::uint32_t>(bytes[2]) << 16 |
                static_cast<std::uint32_t>(bytes[3]) << 24;
        return true;
    }

private:
    const unsigned char* m_at;
    std::uint64_t m_left;
};

// A chunk id as text for a message, with bytes that are no printable characters shown as "?".
std::string printable(const char (&id)[4]) {
    // isprint is given the byte as an unsigned char, since a negative char lies outside its
    // domain.
    std::string text;
    for (char c : id) {
        text += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    }
    return text;
}

} // namespace

WAVFile::WAVFile(const char* fileName) : m_source(fileName) {}

bool WAVFile::load() {
    return m_source.load(MAX_FILE_BYTES, [this](const unsigned char* data, std::size_t size) {
        return loadFromMemory(data, size);
    });
}

bool WAVFile::loadFromMemory(const unsigned char* data, std::size_t size) {
    // Cleared before any check, so a refusal anywhere below leaves no channels, rate, depth or
    // samples.
    m_channels = m_rate = m_bitsPerSample = 0;
    m_data.clear();
    if (!m_source.begin(data, size)) {
        return false;
    }

    Reader in(data, size);
    // The whole size, taken before any bytes are consumed, for the short-header message.
    const std::uint64_t fileSize = in.left();
    std::uint32_t riffSize = 0, formatSize = 0, rate = 0, byteRate = 0;
    unsigned format = 0, channels = 0, blockAlign = 0, bits = 0;
    char riff[4], wave[4], fmt[4];
    if (!in.read(riff, 4) || !in.u32(riffSize) || !in.read(wave, 4)) {
        return m_source.refuse("the file is too short for a RIFF/WAVE header (" +
                               std::to_string(fileSize) + " bytes)");
    }
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(wave, "WAVE", 4) != 0) {
        return m_source.refuse("it is not a RIFF/WAVE file");
    }
    if (!in.read(fmt, 4) || !in.u32(formatSize)) {
        return m_source.refuse("the file ends before the format chunk");
    }
    if (std::memcmp(fmt, "fmt ", 4) != 0) {
        return m_source.refuse("the first chunk is \"" + printable(fmt) +
                               "\", not the format chunk \"fmt \"");
    }
    if (formatSize < MIN_FORMAT_SIZE) {
        return m_source.refuse("the format chunk is " + std::to_string(formatSize) +
                               " bytes long, needs at least 16");
    }
    if (!in.u16(format) || !in.u16(channels) || !in.u32(rate) || !in.u32(byteRate) ||
        !in.u16(blockAlign) || !in.u16(bits)) {
        return m_source.refuse("the file ends inside the format chunk");
    }
    if (format != PCM) {
        return m_source.refuse("audio format " + std::to_string(format) +
                               " is not uncompressed PCM (format 1)");
    }
    // The subtraction cannot wrap, because formatSize is at least 16 here; a format chunk of 18
    // bytes skips 2.
    if (!in.skip(formatSize - MIN_FORMAT_SIZE)) {
        return m_source.refuse("the file ends inside the format chunk");
    }
    // Anything the controller could not hand to the audio library is refused here already.
    if (channels == 0) {
        return m_source.refuse("it has no channels");
    }
    // A rate above INT32_MAX would not survive the cast to int for m_rate.
    if (rate == 0 || rate > INT32_MAX) {
        return m_source.refuse("its sample rate " + std::to_string(rate) + " is not usable");
    }
    if (bits != 8 && bits != 16) {
        return m_source.refuse("it has " + std::to_string(bits) +
                               " bits per sample; only 8 and 16 can be played");
    }

    // Every pass uses up at least the 8 bytes of a chunk header, so this ends with the file.
    std::uint32_t chunkSize = 0;
    while (true) {
        char id[4];
        // Checked apart from the header read, so a file that ends right after a chunk gets the
        // clearer message.
        if (in.left() == 0) {
            return m_source.refuse("the file ends before the \"data\" chunk");
        }
        if (!in.read(id, 4) || !in.u32(chunkSize)) {
            return m_source.refuse("the file ends inside a chunk header");
        }
        // On "data" the loop exits with chunkSize holding that chunk's size and the Reader at its
        // first sample byte.
        if (std::memcmp(id, "data", 4) == 0) {
            break;
        }
        if (!in.skip(chunkSize)) {
            return m_source.refuse("the file ends inside the \"" + printable(id) +
                                   "\" chunk (needs " + std::to_string(chunkSize) + " bytes, has " +
                                   std::to_string(in.left()) + ")");
        }
    }
    // Checked before the allocation, so a forged size costs nothing.
    if (chunkSize > in.left()) {
        return m_source.refuse("the file ends inside the sample data (needs " +
                               std::to_string(chunkSize) + " bytes, has " +
                               std::to_string(in.left()) + ")");
    }
    m_channels = static_cast<int>(channels);
    m_rate = static_cast<int>(rate);
    m_bitsPerSample = static_cast<int>(bits);
    // Only chunkSize bytes are copied; anything after the data chunk is ignored.
    m_data.assign(in.at(), in.at() + chunkSize);
    return true;
}

} // namespace Media
