#include "Media/OGGFile.h"

#include <vorbis/vorbisfile.h>

#include <climits>
#include <cstdio>

namespace Media {

namespace {

constexpr int DECODE_BUFFER_BYTES = 32768;
constexpr int LITTLE_ENDIAN_SAMPLES = 0;
constexpr int SAMPLE_BYTES = 2;
constexpr int SIGNED_SAMPLES = 1;

// Owns the decoder once it has taken the file; ov_clear closes the file too.
class Decoder {
public:
    Decoder() = default;
    ~Decoder() {
        if (m_open) {
            ov_clear(&m_file);
        }
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool open(const std::string& fileName) {
        std::FILE* file = std::fopen(fileName.c_str(), "rb");
        if (!file) {
            return false;
        }
        if (ov_open_callbacks(file, &m_file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
            // The file stays ours when the decoder refused it.
            std::fclose(file);
            return false;
        }
        m_open = true;
        return true;
    }

    OggVorbis_File* get() { return &m_file; }

private:
    OggVorbis_File m_file{};
    bool m_open = false;
};

} // namespace

OGGFile::OGGFile(const char* fileName, std::size_t maxDataBytes)
    : m_fileName(fileName ? fileName : ""), m_maxDataBytes(maxDataBytes) {}

bool OGGFile::load() {
    m_channels = m_rate = 0;
    m_data.clear();

    Decoder decoder;
    if (!decoder.open(m_fileName)) {
        return false;
    }
    OggVorbis_File* file = decoder.get();
    const vorbis_info* info = ov_info(file, -1);
    if (!info || info->channels <= 0 || info->rate <= 0 || info->rate > INT_MAX) {
        return false;
    }
    const int channels = info->channels;
    const long rate = info->rate;

    // A stream that claims to be too long is refused before decoding; one that claims less
    // than it holds is stopped by the check in the loop.
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * SAMPLE_BYTES;
    const ogg_int64_t frames = ov_pcm_total(file, -1);
    if (frames > 0 && static_cast<unsigned long long>(frames) > m_maxDataBytes / frameBytes) {
        return false;
    }
    std::vector<unsigned char> data;
    if (frames > 0) {
        data.reserve(static_cast<std::size_t>(frames) * frameBytes);
    }

    char buffer[DECODE_BUFFER_BYTES];
    int section = 0;
    while (true) {
        const long got = ov_read(file, buffer, DECODE_BUFFER_BYTES, LITTLE_ENDIAN_SAMPLES,
                                 SAMPLE_BYTES, SIGNED_SAMPLES, &section);
        if (got == 0) {
            break;
        }
        if (got < 0 || static_cast<std::size_t>(got) > m_maxDataBytes - data.size()) {
            return false;
        }
        // A chained stream may change its layout from one link to the next; one buffer can
        // hold only one.
        const vorbis_info* now = ov_info(file, section);
        if (!now || now->channels != channels || now->rate != rate) {
            return false;
        }
        data.insert(data.end(), buffer, buffer + got);
    }
    m_channels = channels;
    m_rate = static_cast<int>(rate);
    m_data = std::move(data);
    return true;
}

} // namespace Media
