#pragma once

#include "Util/HashedID.h"

namespace EVT {

class I_Event;

// Receives the events of the types it subscribed to on the EventBus. The id, unique for the
// object's lifetime, lets the bus tell a consumer from a later object at the same address.
class I_EventConsumer : public virtual Util::HashedID<unsigned long> {
public:
    ~I_EventConsumer() override = default;

    virtual void handleEvent(I_Event* event) = 0;
};

} // namespace EVT
