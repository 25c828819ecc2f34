/*
 * Implements the silent controller: init, addSource and load report success without doing
 * anything, the playback calls are empty, and isPlaying always answers false.
 */
#include "Sound/NullSoundController.h"

namespace Sound {

bool NullSoundController::init() {
    return true;
}

bool NullSoundController::addSource(int, bool) {
    return true;
}

// No file is opened, so an empty, missing or unreadable name still reports success.
bool NullSoundController::load(int, const std::string&) {
    return true;
}

void NullSoundController::play(int, int, int, int) {}

void NullSoundController::pause(int) {}

void NullSoundController::resume(int) {}

void NullSoundController::stop(int) {}

bool NullSoundController::isPlaying(int) {
    return false;
}

void NullSoundController::setVolume(int, int) {}

void NullSoundController::shutdown() {}

} // namespace Sound
