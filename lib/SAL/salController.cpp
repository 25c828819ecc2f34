#include "SAL/salController.h"

#include "Media/OGGFile.h"
#include "Media/WAVFile.h"
#include "Util/Warning.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SAL {

namespace {

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct DestroyContext {
    void operator()(ALCcontext* context) const {
        // OpenAL does not destroy the current context.
        if (alcGetCurrentContext() == context) {
            alcMakeContextCurrent(nullptr);
        }
        alcDestroyContext(context);
    }
};

struct DeleteSource {
    void operator()(ALuint name) const {
        alSourceStop(name);
        alDeleteSources(1, &name);
    }
};

struct DeleteBuffer {
    void operator()(ALuint name) const {
        alDeleteBuffers(1, &name);
        // A failed delete leaves an error that would be taken for the next call's.
        alGetError();
    }
};

// One OpenAL source or buffer, deleted with its owner. OpenAL never hands out the name 0.
template <typename Delete>
class OwnedName {
public:
    OwnedName() = default;
    explicit OwnedName(ALuint name) : m_name(name) {}
    OwnedName(OwnedName&& other) noexcept : m_name(std::exchange(other.m_name, 0)) {}
    OwnedName& operator=(OwnedName&& other) noexcept {
        if (this != &other) {
            reset();
            m_name = std::exchange(other.m_name, 0);
        }
        return *this;
    }
    ~OwnedName() { reset(); }

    ALuint get() const { return m_name; }
    explicit operator bool() const { return m_name != 0; }

private:
    void reset() {
        if (m_name != 0) {
            Delete()(m_name);
            m_name = 0;
        }
    }

    ALuint m_name = 0;
};

using SourceName = OwnedName<DeleteSource>;
using BufferName = OwnedName<DeleteBuffer>;

} // namespace

struct salController::Impl {
    enum FileKind { OGG_VORBIS = 1, WAV = 2 };

    struct SoundBuffer_s {
        std::string fileName;
        int kind = 0;
        BufferName name;
    };

    struct Source_s {
        SourceName name;
        bool looping = false;
    };

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // The sources and buffers are deleted in this context, whichever one is current.
    ~Impl() {
        if (context) {
            alcMakeContextCurrent(context.get());
        }
    }

    bool initialised() const { return context != nullptr; }

    // Declared in the order they are made: they go in reverse, the sources before the buffers
    // they may hold, all of them before the context and the device.
    std::unique_ptr<ALCdevice, CloseDevice> device;
    std::unique_ptr<ALCcontext, DestroyContext> context;
    std::map<int, SoundBuffer_s> buffers;
    std::map<int, Source_s> sources;
    // The buffer id last played on each source.
    std::map<int, int> currentBuffer;

    // The OpenAL source of a source that has played something, or null.
    const Source_s* playedSource(int sourceId) const {
        auto source = sources.find(sourceId);
        if (source == sources.end() || currentBuffer.find(sourceId) == currentBuffer.end()) {
            return nullptr;
        }
        return &source->second;
    }

    // OpenAL refuses to delete a buffer that a source still holds, even a stopped one, so the
    // sources that last played it are stopped and emptied before it goes. They have no sound
    // then.
    void detachBuffer(int bufferId) {
        for (auto it = currentBuffer.begin(); it != currentBuffer.end();) {
            auto source = sources.find(it->first);
            if (it->second != bufferId || source == sources.end()) {
                ++it;
                continue;
            }
            alSourceStop(source->second.name.get());
            alSourcei(source->second.name.get(), AL_BUFFER, 0);
            it = currentBuffer.erase(it);
        }
    }
};

namespace {

// The reason for a message when OpenAL reports an error for a buffer.
std::string openALRefused(ALenum error) {
    const ALchar* text = alGetString(error);
    return std::string("OpenAL refuses the samples (") + (text ? text : "unknown error") + ")";
}

// The text after the last ".", or the whole name when there is none.
std::string ending(const std::string& fileName) {
    const std::string::size_type dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(dot + 1);
}

// Fills a new OpenAL buffer; none, with the reason in problem, when OpenAL reports an error.
// Samples past the last whole frame are left out, as OpenAL refuses them.
BufferName makeBuffer(ALenum format, int frameBytes, const std::vector<unsigned char>& data,
                      int rate, std::string& problem) {
    const std::size_t size = data.size() - data.size() % static_cast<std::size_t>(frameBytes);
    if (size > static_cast<std::size_t>(INT_MAX)) {
        problem = "it holds more samples than one OpenAL buffer takes";
        return {};
    }
    alGetError();
    ALuint name = 0;
    alGenBuffers(1, &name);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        problem = openALRefused(error);
        return {};
    }
    BufferName buffer(name);
    alBufferData(name, format, data.data(), static_cast<ALsizei>(size), rate);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        problem = openALRefused(error);
        return {};
    }
    return buffer;
}

} // namespace

salController::salController() : m_impl(std::make_unique<Impl>()) {}

salController::~salController() = default;

bool salController::init() {
    if (!m_impl->initialised()) {
        std::unique_ptr<ALCdevice, CloseDevice> device(alcOpenDevice(nullptr));
        if (!device) {
            return false;
        }
        std::unique_ptr<ALCcontext, DestroyContext> context(
            alcCreateContext(device.get(), nullptr));
        if (!context || !alcMakeContextCurrent(context.get())) {
            return false;
        }
        m_impl->device = std::move(device);
        m_impl->context = std::move(context);
    }
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    return true;
}

bool salController::addSource(int id, bool looping) {
    if (!m_impl->initialised()) {
        return false;
    }
    alGetError();
    ALuint name = 0;
    alGenSources(1, &name);
    if (alGetError() != AL_NO_ERROR) {
        return false;
    }
    SourceName source(name);
    alSource3f(name, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcei(name, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    if (alGetError() != AL_NO_ERROR) {
        return false;
    }
    // A source of the same id is replaced, and with it goes what it played.
    m_impl->currentBuffer.erase(id);
    m_impl->sources[id] = {std::move(source), looping};
    return true;
}

bool salController::load(int id, const std::string& fileName) {
    if (!m_impl->initialised()) {
        return false;
    }
    // Every file that does not load is reported here, where the reason is known; the caller
    // only learns that it failed.
    const auto refuse = [&fileName](const std::string& why) {
        Util::warnOnce("Can't load sound " + fileName + ": " + why);
        return false;
    };
    if (fileName.empty()) {
        return refuse("no file is named");
    }
    const std::string kind = ending(fileName);
    Impl::SoundBuffer_s record{fileName, 0, {}};
    std::string problem;
    if (kind == "wav") {
        Media::WAVFile file(fileName.c_str());
        if (!file.load()) {
            return refuse(file.getProblem());
        }
        const bool mono = file.getNumChannels() == 1;
        const bool eightBit = file.getBitsPerSample() == 8;
        const ALenum format = mono ? (eightBit ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16)
                                   : (eightBit ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16);
        const int frameBytes = (mono ? 1 : 2) * (eightBit ? 1 : 2);
        record.kind = Impl::WAV;
        record.name = makeBuffer(format, frameBytes, file.getData(), file.getRate(), problem);
    } else if (kind == "ogg") {
        Media::OGGFile file(fileName.c_str());
        if (!file.load()) {
            return refuse(file.getProblem());
        }
        if (!file.getProblem().empty()) {
            Util::warnOnce("Sound " + fileName + " plays only in part: " + file.getProblem());
        }
        const bool mono = file.getNumChannels() == 1;
        record.kind = Impl::OGG_VORBIS;
        record.name = makeBuffer(mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, mono ? 2 : 4,
                                 file.getData(), file.getRate(), problem);
    } else {
        return refuse("the name ends neither in \".wav\" nor in \".ogg\" (lower case)");
    }
    if (!record.name) {
        return refuse(problem);
    }
    if (m_impl->buffers.count(id) != 0) {
        m_impl->detachBuffer(id);
    }
    m_impl->buffers[id] = std::move(record);
    return true;
}

void salController::play(int sourceId, int bufferId, int gainPercent, int pitchPercent) {
    auto source = m_impl->sources.find(sourceId);
    auto buffer = m_impl->buffers.find(bufferId);
    if (source == m_impl->sources.end() || buffer == m_impl->buffers.end()) {
        return;
    }
    const ALuint name = source->second.name.get();
    alSourceStop(name);
    alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer->second.name.get()));
    alSourcef(name, AL_GAIN, static_cast<float>(gainPercent / 100.0));
    alSourcef(name, AL_PITCH, static_cast<float>(pitchPercent / 100.0));
    alSourcePlay(name);
    m_impl->currentBuffer[sourceId] = bufferId;
}

void salController::pause(int sourceId) {
    if (const Impl::Source_s* source = m_impl->playedSource(sourceId)) {
        alSourcePause(source->name.get());
    }
}

void salController::resume(int sourceId) {
    if (const Impl::Source_s* source = m_impl->playedSource(sourceId)) {
        alSourcePlay(source->name.get());
    }
}

void salController::stop(int sourceId) {
    if (const Impl::Source_s* source = m_impl->playedSource(sourceId)) {
        alSourceStop(source->name.get());
    }
}

bool salController::isPlaying(int sourceId) {
    const Impl::Source_s* source = m_impl->playedSource(sourceId);
    if (!source) {
        return false;
    }
    ALint state = AL_INITIAL;
    alGetSourcei(source->name.get(), AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void salController::setVolume(int sourceId, int gainPercent) {
    if (const Impl::Source_s* source = m_impl->playedSource(sourceId)) {
        alSourcef(source->name.get(), AL_GAIN, static_cast<float>(gainPercent / 100.0));
    }
}

void salController::shutdown() {}

} // namespace SAL
