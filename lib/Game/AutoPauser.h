#pragma once

#include "EVT/I_EventConsumer.h"

#include <memory>
#include <vector>

namespace Game {

class EventTimer;

// Raises "PAUSE" when none of the activity event types has been seen for the idle time.
class AutoPauser : public EVT::I_EventConsumer {
public:
    // Subscribes to the activity types; the countdown starts with the first activity or
    // enable().
    AutoPauser(unsigned long idleTime, const std::vector<int>& eventTypes);
    AutoPauser(const AutoPauser&) = delete;
    AutoPauser& operator=(const AutoPauser&) = delete;
    ~AutoPauser() override;

    void handleEvent(EVT::I_Event* event) override;
    virtual void disable();
    // Starts the countdown; 0 keeps the idle time set before.
    virtual void enable(unsigned long idleTime);

private:
    unsigned long m_idleTime;
    std::unique_ptr<EventTimer> m_timer;
    std::vector<int> m_eventTypes;
};

} // namespace Game
