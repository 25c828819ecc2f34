#include "SAL/salController.h"

#include "Media/OGGFile.h"
#include "Media/WAVFile.h"
#include "Util/Warning.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace SAL {

struct salController::Impl {
    enum FileKind { OGG_VORBIS = 1, WAV = 2 };

    struct SoundBuffer_s {
        std::string fileName;
        int kind = 0;
        ALuint name = 0;
    };

    struct Source_s {
        ALuint name = 0;
        bool looping = false;
    };

    bool initialised = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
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
    // sources that last played it are stopped and emptied first. They have no sound then.
    void releaseBuffer(int bufferId, ALuint name) {
        for (auto it = currentBuffer.begin(); it != currentBuffer.end();) {
            auto source = sources.find(it->first);
            if (it->second != bufferId || source == sources.end()) {
                ++it;
                continue;
            }
            alSourceStop(source->second.name);
            alSourcei(source->second.name, AL_BUFFER, 0);
            it = currentBuffer.erase(it);
        }
        alDeleteBuffers(1, &name);
        alGetError();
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

// Fills a new OpenAL buffer; zero, with the reason in problem, when OpenAL reports an error.
// Samples past the last whole frame are left out, as OpenAL refuses them.
ALuint makeBuffer(ALenum format, int frameBytes, const std::vector<unsigned char>& data, int rate,
                  std::string& problem) {
    const std::size_t size = data.size() - data.size() % static_cast<std::size_t>(frameBytes);
    if (size > static_cast<std::size_t>(INT_MAX)) {
        problem = "it holds more samples than one OpenAL buffer takes";
        return 0;
    }
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        problem = openALRefused(error);
        return 0;
    }
    alBufferData(buffer, format, data.data(), static_cast<ALsizei>(size), rate);
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        problem = openALRefused(error);
        alDeleteBuffers(1, &buffer);
        alGetError();
        return 0;
    }
    return buffer;
}

} // namespace

salController::salController() : m_impl(std::make_unique<Impl>()) {}

salController::~salController() {
    if (!m_impl->initialised) {
        return;
    }
    alcMakeContextCurrent(m_impl->context);
    for (const auto& [id, source] : m_impl->sources) {
        alSourceStop(source.name);
        alDeleteSources(1, &source.name);
    }
    for (const auto& [id, buffer] : m_impl->buffers) {
        alDeleteBuffers(1, &buffer.name);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_impl->context);
    if (alcGetError(m_impl->device) == ALC_NO_ERROR) {
        alcCloseDevice(m_impl->device);
    }
}

bool salController::init() {
    if (!m_impl->initialised) {
        ALCdevice* device = alcOpenDevice(nullptr);
        if (!device) {
            return false;
        }
        ALCcontext* context = alcCreateContext(device, nullptr);
        if (!context) {
            alcCloseDevice(device);
            return false;
        }
        if (!alcMakeContextCurrent(context)) {
            alcDestroyContext(context);
            alcCloseDevice(device);
            return false;
        }
        m_impl->device = device;
        m_impl->context = context;
        m_impl->initialised = true;
    }
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    return true;
}

bool salController::addSource(int id, bool looping) {
    if (!m_impl->initialised) {
        return false;
    }
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        return false;
    }
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        alGetError();
        return false;
    }
    auto known = m_impl->sources.find(id);
    if (known != m_impl->sources.end()) {
        alDeleteSources(1, &known->second.name);
        m_impl->currentBuffer.erase(id);
    }
    m_impl->sources[id] = {source, looping};
    return true;
}

bool salController::load(int id, const std::string& fileName) {
    if (!m_impl->initialised) {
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
    Impl::SoundBuffer_s record{fileName, 0, 0};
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
    if (record.name == 0) {
        return refuse(problem);
    }
    auto known = m_impl->buffers.find(id);
    if (known != m_impl->buffers.end()) {
        m_impl->releaseBuffer(id, known->second.name);
    }
    m_impl->buffers[id] = record;
    return true;
}

void salController::play(int sourceId, int bufferId, int gainPercent, int pitchPercent) {
    auto source = m_impl->sources.find(sourceId);
    auto buffer = m_impl->buffers.find(bufferId);
    if (source == m_impl->sources.end() || buffer == m_impl->buffers.end()) {
        return;
    }
    const ALuint name = source->second.name;
    alSourceStop(name);
    alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer->second.name));
    alSourcef(name, AL_GAIN, static_cast<float>(gainPercent / 100.0));
    alSourcef(name, AL_PITCH, static_cast<float>(pitchPercent / 100.0));
    alSourcePlay(name);
    m_impl->currentBuffer[sourceId] = bufferId;
}

void salController::pause(int sourceId) {
    if (const Impl::Source_s* source = m_impl->playedSource(sourceId)) {
        alSourcePause(source->name);
    }
}

void salController::resume(int sourceId) {
    if (const Impl::Source_s* source = m_impl->playedSource(sourceId)) {
        alSourcePlay(source->name);
    }
}

void salController::stop(int sourceId) {
    if (const Impl::Source_s* source = m_impl->playedSource(sourceId)) {
        alSourceStop(source->name);
    }
}

bool salController::isPlaying(int sourceId) {
    const Impl::Source_s* source = m_impl->playedSource(sourceId);
    if (!source) {
        return false;
    }
    ALint state = AL_INITIAL;
    alGetSourcei(source->name, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void salController::setVolume(int sourceId, int gainPercent) {
    if (const Impl::Source_s* source = m_impl->playedSource(sourceId)) {
        alSourcef(source->name, AL_GAIN, static_cast<float>(gainPercent / 100.0));
    }
}

void salController::shutdown() {}

} // namespace SAL
