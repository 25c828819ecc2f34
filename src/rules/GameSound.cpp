/*
 * Wraps a named effect in a sound event and raises it at once on the shared event bus.
 */
#include "rules/GameSound.h"

#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Sound.h"

namespace Tarvel {

void playGameSound(const std::string& effect) {
    EVT::Event_Sound sound(EVT::ET_SOUND, effect, true, 0, 0);
    EVT::EventBus::instance().raiseEvent(&sound, false);
}

} // namespace Tarvel
