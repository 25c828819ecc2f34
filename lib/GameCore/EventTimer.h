#pragma once

#include "GameCore/TimerBase.h"

namespace Game {

// A timer that raises an event of its type on the event bus, and keeps a flag as well.
class EventTimer : public TimerBase {
public:
    explicit EventTimer(int eventType) : m_eventType(eventType) {}

    void fire() override;

    bool isFired() const { return m_fired; }
    void reset() { m_fired = false; }
    int getEventType() const { return m_eventType; }
    void setEventType(int eventType) { m_eventType = eventType; }

private:
    bool m_fired = false;
    int m_eventType;
};

} // namespace Game
