#include "Media/OGGFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace Media {

namespace {

constexpr int DECODE_BUFFER_BYTES = 32768;
constexpr int LITTLE_ENDIAN_SAMPLES = 0;
constexpr int SAMPLE_BYTES = 2;
constexpr int SIGNED_SAMPLES = 1;
// Every Ogg page begins with it.
constexpr std::string_view OGG_MARK = "OggS";

// What an error code of libvorbisfile means for the file.
std::string describe(long error) {
    switch (error) {
    case OV_ENOTVORBIS:
        return "it is not an Ogg Vorbis stream";
    case OV_EBADHEADER:
        return "its Vorbis headers are broken or cut short";
    case OV_EVERSION:
        return "its Vorbis version is not supported";
    case OV_EREAD:
        return "it cannot be opened for reading";
    case OV_HOLE:
        return "the stream has a gap (pages are missing or damaged)";
    case OV_EBADLINK:
        return "a link of the stream is broken";
    default:
        return "libvorbisfile refuses it (error " + std::to_string(error) + ")";
    }
}

// The file's bytes as libvorbisfile's data source: it reads, seeks and tells through these,
// just as it would on a file, so it decodes the same.
struct Memory {
    const unsigned char* data;
    std::size_t size;
    std::size_t at;
};

std::size_t readMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* memory = static_cast<Memory*>(source);
    if (size == 0) {
        return 0;
    }
    const std::size_t left = memory->at < memory->size ? memory->size - memory->at : 0;
    const std::size_t items = std::min(count, left / size);
    if (items == 0) {
        return 0;
    }
    std::memcpy(out, memory->data + memory->at, items * size);
    memory->at += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* memory = static_cast<Memory*>(source);
    ogg_int64_t base = 0;
    switch (whence) {
    case SEEK_SET:
        break;
    case SEEK_CUR:
        base = static_cast<ogg_int64_t>(memory->at);
        break;
    case SEEK_END:
        base = static_cast<ogg_int64_t>(memory->size);
        break;
    default:
        return -1;
    }
    // As on a file, a position past the end is allowed and reads nothing.
    if (offset < -base || offset > INT64_MAX - base) {
        return -1;
    }
    memory->at = static_cast<std::size_t>(base + offset);
    return 0;
}

long tellMemory(void* source) {
    return static_cast<long>(static_cast<Memory*>(source)->at);
}

constexpr ov_callbacks MEMORY_CALLBACKS = {readMemory, seekMemory, nullptr, tellMemory};

// Owns the decoder once it has taken the bytes.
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

    // Empty text when the decoder took the bytes, else why not. They must outlive the decoder.
    std::string open(const unsigned char* data, std::size_t size) {
        m_memory = Memory{data, size, 0};
        const bool ogg = size >= OGG_MARK.size() &&
                         OGG_MARK.compare(0, OGG_MARK.size(), reinterpret_cast<const char*>(data),
                                          OGG_MARK.size()) == 0;
        const int error = ov_open_callbacks(&m_memory, &m_file, nullptr, 0, MEMORY_CALLBACKS);
        if (error != 0) {
            // The decoder says the same of an Ogg file cut inside its Vorbis headers.
            return error == OV_ENOTVORBIS && ogg
                       ? "it is an Ogg file without whole Vorbis headers (cut short, or not Vorbis)"
                       : describe(error);
        }
        m_open = true;
        return {};
    }

    OggVorbis_File* get() { return &m_file; }

private:
    Memory m_memory{};
    OggVorbis_File m_file{};
    bool m_open = false;
};

} // namespace

OGGFile::OGGFile(const char* fileName, std::size_t maxDataBytes)
    : m_source(fileName), m_maxDataBytes(maxDataBytes) {}

bool OGGFile::load() {
    return m_source.load(MAX_FILE_BYTES, [this](const unsigned char* data, std::size_t size) {
        return loadFromMemory(data, size);
    });
}

bool OGGFile::loadFromMemory(const unsigned char* data, std::size_t size) {
    m_channels = m_rate = 0;
    m_data.clear();
    if (!m_source.begin(data, size)) {
        return false;
    }

    Decoder decoder;
    if (const std::string refused = decoder.open(data, size); !refused.empty()) {
        return m_source.refuse(refused);
    }
    OggVorbis_File* file = decoder.get();
    const vorbis_info* info = ov_info(file, -1);
    if (!info || info->channels <= 0 || info->rate <= 0 || info->rate > INT_MAX) {
        return m_source.refuse("its stream information is not usable" +
                               (info ? " (" + std::to_string(info->channels) + " channels, rate " +
                                           std::to_string(info->rate) + ")"
                                     : std::string()));
    }
    const int channels = info->channels;
    const long rate = info->rate;
    const std::string tooLong =
        "it decodes to more than " + std::to_string(m_maxDataBytes) + " bytes of samples";

    // A stream that claims to be too long is refused before decoding; one that claims less
    // than it holds is stopped by the check in the loop.
    const std::size_t frameBytes = static_cast<std::size_t>(channels) * SAMPLE_BYTES;
    const ogg_int64_t frames = ov_pcm_total(file, -1);
    if (frames > 0 && static_cast<unsigned long long>(frames) > m_maxDataBytes / frameBytes) {
        return m_source.refuse(tooLong);
    }
    std::vector<unsigned char> samples;
    if (frames > 0) {
        samples.reserve(static_cast<std::size_t>(frames) * frameBytes);
    }

    char buffer[DECODE_BUFFER_BYTES];
    int section = 0;
    while (true) {
        const long got = ov_read(file, buffer, DECODE_BUFFER_BYTES, LITTLE_ENDIAN_SAMPLES,
                                 SAMPLE_BYTES, SIGNED_SAMPLES, &section);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            return m_source.refuse("decoding stops after " + std::to_string(samples.size()) +
                                   " bytes of samples: " + describe(got));
        }
        if (static_cast<std::size_t>(got) > m_maxDataBytes - samples.size()) {
            return m_source.refuse(tooLong);
        }
        // A chained stream may change its layout from one link to the next; one buffer can
        // hold only one.
        const vorbis_info* now = ov_info(file, section);
        if (!now || now->channels != channels || now->rate != rate) {
            return m_source.refuse("a later link of the stream changes the channels or the rate");
        }
        samples.insert(samples.end(), buffer, buffer + got);
    }
    // The last page of a whole stream carries the end mark; the decoder stops quietly at a
    // cut, so the part before it plays and the cut is only noted.
    if (file->os.e_o_s == 0) {
        m_source.note("the stream stops short of its end mark (the file is cut short after " +
                      std::to_string(samples.size()) + " bytes of samples)");
    }
    m_channels = channels;
    m_rate = static_cast<int>(rate);
    m_data = std::move(samples);
    return true;
}

} // namespace Media
