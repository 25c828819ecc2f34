#include "Media/WAVFile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace Media {

namespace {

constexpr std::uint32_t MIN_FORMAT_SIZE = 16;
constexpr unsigned PCM = 1;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads the file front to back and keeps count of what is left, so that no size taken from
// the file can make us skip past its end or allocate more than it holds.
class Reader {
public:
    explicit Reader(const std::string& fileName) : m_file(std::fopen(fileName.c_str(), "rb")) {
        struct stat info {};
        if (m_file && fstat(fileno(m_file.get()), &info) == 0 && S_ISREG(info.st_mode)) {
            m_left = static_cast<std::uint64_t>(info.st_size);
            m_ok = true;
        }
    }

    bool ok() const { return m_ok; }
    std::uint64_t left() const { return m_left; }

    bool read(void* out, std::uint64_t count) {
        if (!m_ok || count > m_left ||
            std::fread(out, 1, static_cast<std::size_t>(count), m_file.get()) != count) {
            return false;
        }
        m_left -= count;
        return true;
    }

    bool skip(std::uint64_t count) {
        if (!m_ok || count > m_left ||
            std::fseek(m_file.get(), static_cast<long>(count), SEEK_CUR) != 0) {
            return false;
        }
        m_left -= count;
        return true;
    }

    bool tag(const char* expected) {
        char bytes[4];
        return read(bytes, 4) && std::memcmp(bytes, expected, 4) == 0;
    }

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
    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::uint64_t m_left = 0;
    bool m_ok = false;
};

} // namespace

WAVFile::WAVFile(const char* fileName) : m_fileName(fileName ? fileName : "") {}

bool WAVFile::load() {
    m_channels = m_rate = m_bitsPerSample = 0;
    m_data.clear();

    Reader in(m_fileName);
    std::uint32_t riffSize = 0, formatSize = 0, rate = 0, byteRate = 0;
    unsigned format = 0, channels = 0, blockAlign = 0, bits = 0;
    if (!in.tag("RIFF") || !in.u32(riffSize) || !in.tag("WAVE") || !in.tag("fmt ") ||
        !in.u32(formatSize) || formatSize < MIN_FORMAT_SIZE || !in.u16(format) ||
        !in.u16(channels) || !in.u32(rate) || !in.u32(byteRate) || !in.u16(blockAlign) ||
        !in.u16(bits) || format != PCM || !in.skip(formatSize - MIN_FORMAT_SIZE)) {
        return false;
    }
    // Anything the controller could not hand to the audio library is refused here already.
    if (channels == 0 || rate == 0 || rate > INT32_MAX || (bits != 8 && bits != 16)) {
        return false;
    }

    // Every pass uses up at least the 8 bytes of a chunk header, so this ends with the file.
    std::uint32_t chunkSize = 0;
    while (true) {
        char id[4];
        if (!in.read(id, 4) || !in.u32(chunkSize)) {
            return false;
        }
        if (std::memcmp(id, "data", 4) == 0) {
            break;
        }
        if (!in.skip(chunkSize)) {
            return false;
        }
    }
    // Checked before the allocation, so a forged size costs nothing.
    if (chunkSize > in.left()) {
        return false;
    }
    std::vector<unsigned char> data(chunkSize);
    if (!in.read(data.data(), chunkSize)) {
        return false;
    }
    m_channels = static_cast<int>(channels);
    m_rate = static_cast<int>(rate);
    m_bitsPerSample = static_cast<int>(bits);
    m_data = std::move(data);
    return true;
}

} // namespace Media
