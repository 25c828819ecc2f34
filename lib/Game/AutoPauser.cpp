/*
 * Subscribes to each activity type on the shared event bus and starts a pause-event timer with the
 * idle time on every activity or enable(); disable() stops it.
 */
#include "Game/AutoPauser.h"

#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "GameCore/EventTimer.h"

namespace Game {

AutoPauser::AutoPauser(unsigned long idleTime, const std::vector<int>& eventTypes)
    : m_idleTime(idleTime), m_timer(std::make_unique<EventTimer>(EVT::ET_PAUSE)),
      m_eventTypes(eventTypes) {
    EVT::EventBus& bus = EVT::EventBus::instance();
    for (int type : m_eventTypes) {
        bus.addConsumer(type, this);
    }
}

AutoPauser::~AutoPauser() {
    // Removes this consumer from the bus so it is not called after destruction.
    EVT::EventBus::instance().removeConsumer(this);
}

void AutoPauser::handleEvent(EVT::I_Event*) {
    m_timer->start(m_idleTime, 0);
}

void AutoPauser::disable() {
    m_timer->stop();
}

void AutoPauser::enable(unsigned long idleTime) {
    if (idleTime != 0) {
        m_idleTime = idleTime;
    }
    m_timer->start(m_idleTime, 0);
}

} // namespace Game
