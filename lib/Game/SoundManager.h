#pragma once

#include "EVT/I_EventConsumer.h"

#include <memory>
#include <string>

namespace Sound {
class I_SoundController;
}

namespace Game {

// Turns "SOUND" and "MUSIC" events into calls on the sound controller. A sound configuration
// file names the sources, the sound files and the effects; effects sharing a source interrupt
// each other by priority.
class SoundManager : public EVT::I_EventConsumer {
public:
    // Initialises the controller and loads the file; only when both succeed does the manager
    // listen to sound events. Without a controller, or when its init() fails, a silent
    // controller stands in and the events are left alone. A file that does not load is
    // warned about, with the reason.
    SoundManager(Sound::I_SoundController* controller, const std::string& fileName);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    ~SoundManager() override;

    void handleEvent(EVT::I_Event* event) override;
    // Stops the current music and starts the effect of that name; the same name again does
    // nothing. Does not depend on the effects flag.
    virtual void setMusic(const std::string& name);
    // Switching off stops every effect's source, the music's included; switching on again
    // starts the current music when it is not playing.
    virtual void setEffects(bool on);
    // Adds the sources, sound files and effects of the file. False for an empty or unreadable
    // file name and at the first source or sound file the controller refuses, with a warning
    // that says why. Entries that are left out are warned about too. A gain, pitch, priority
    // or interrupt that is no number throws Util::ConversionError naming the file and effect.
    virtual bool loadSounds(const std::string& fileName);

    struct Impl;

private:
    Sound::I_SoundController* m_controller;
    std::string m_music;
    bool m_effects = false;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Game
