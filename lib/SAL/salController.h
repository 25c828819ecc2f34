#pragma once

#include "Sound/I_SoundController.h"

#include <memory>
#include <string>

namespace SAL {

// The sound controller over OpenAL: owns the default output device and its context, and the
// sources and buffers the caller names by id. Sound files are loaded by their ending: "wav"
// or "ogg", exactly. Calls naming ids that were never recorded do nothing.
class salController : public Sound::I_SoundController {
public:
    salController();
    salController(const salController&) = delete;
    salController& operator=(const salController&) = delete;
    // Releases every source and buffer, the context and the device.
    ~salController() override;

    // Opens the default device; false when there is none. Once open, later calls only put
    // the listener back at the origin.
    bool init() override;
    bool addSource(int id, bool looping) override;
    // Replaces an earlier buffer of the same id. A file that does not load is warned about,
    // with the file and the reason, as is an Ogg stream cut short (which loads up to the cut).
    bool load(int id, const std::string& fileName) override;
    // Needs both ids known; the gain and pitch are in percent.
    void play(int sourceId, int bufferId, int gainPercent, int pitchPercent) override;
    void pause(int sourceId) override;
    // Starts a paused or stopped source again.
    void resume(int sourceId) override;
    void stop(int sourceId) override;
    bool isPlaying(int sourceId) override;
    void setVolume(int sourceId, int gainPercent) override;
    void shutdown() override;

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace SAL
