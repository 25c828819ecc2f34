#pragma once

#include <string>

namespace Sound {

// Plays sound buffers on sources, both named by small integer ids chosen by the caller.
class I_SoundController {
public:
    virtual ~I_SoundController() = default;

    virtual bool init() = 0;
    virtual bool addSource(int id, bool looping) = 0;
    virtual bool load(int id, const std::string& fileName) = 0;
    virtual void play(int sourceId, int bufferId, int gainPercent, int pitchPercent) = 0;
    virtual void pause(int sourceId) = 0;
    virtual void resume(int sourceId) = 0;
    virtual void stop(int sourceId) = 0;
    virtual bool isPlaying(int sourceId) = 0;
    virtual void setVolume(int sourceId, int gainPercent) = 0;
    virtual void shutdown() = 0;
};

} // namespace Sound
