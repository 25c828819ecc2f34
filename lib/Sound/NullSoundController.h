#pragma once

#include "Sound/I_SoundController.h"

namespace Sound {

// The silent stand-by for machines without an audio device: every call does nothing and
// succeeds, and nothing is ever playing.
class NullSoundController : public I_SoundController {
public:
    bool init() override;
    bool addSource(int id, bool looping) override;
    bool load(int id, const std::string& fileName) override;
    void play(int sourceId, int bufferId, int gainPercent, int pitchPercent) override;
    void pause(int sourceId) override;
    void resume(int sourceId) override;
    void stop(int sourceId) override;
    bool isPlaying(int sourceId) override;
    void setVolume(int sourceId, int gainPercent) override;
    void shutdown() override;
};

} // namespace Sound
