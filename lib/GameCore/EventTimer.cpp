#include "GameCore/EventTimer.h"

#include "EVT/EventBus.h"

namespace Game {

void EventTimer::fire() {
    // The flag is up before the event goes out, so consumers that look at it see it fired.
    m_fired = true;
    EVT::EventBus::instance().raiseEvent(m_eventType, false);
}

} // namespace Game
