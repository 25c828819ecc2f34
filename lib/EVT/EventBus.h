#pragma once

#include "Util/Singleton.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace EVT {

class I_Event;
class I_EventConsumer;

// The process-wide event bus. Raising an event calls every consumer of its type at once, in
// subscription order. Handlers may subscribe, unsubscribe and raise from inside their calls:
// removals then wait until the outermost raise is done, and queued raises are delivered at
// its end.
class EventBus : public Util::Singleton<EventBus> {
    friend class Util::Singleton<EventBus>;

public:
    // A consumer and its id; entries are matched by id, never by pointer.
    using ConsumerPair = std::pair<I_EventConsumer*, unsigned long>;
    using ConsumerList = std::vector<ConsumerPair>;

    virtual ~EventBus();

    // Appends the consumer to the type's list unless it is already there; a consumer already
    // there keeps its place and loses any removal still pending for it.
    virtual void addConsumer(int type, I_EventConsumer* consumer);
    virtual void removeConsumer(int type, I_EventConsumer* consumer);
    // Removes the consumer from every type.
    virtual void removeConsumer(I_EventConsumer* consumer);
    // Raises an EVT::Event of the type, built on the stack.
    virtual void raiseEvent(int type, bool queued);
    // Delivers the event at once, or, when queued and a delivery is in progress, delivers a
    // copy when the outermost raise ends. The caller keeps the event.
    virtual void raiseEvent(I_Event* event, bool queued);
    // Writes every type's consumers to the standard log stream.
    virtual void dump() const;

protected:
    EventBus();

    virtual void processEvent(I_Event* event);
    // The first entry of the list with the pair's id, or null.
    virtual const ConsumerPair* findConsumer(const ConsumerPair& consumer,
                                             const ConsumerList& list) const;
    virtual void removeConsumer(int type, const ConsumerPair& consumer);

private:
    struct TypeEntry {
        ConsumerList consumers;
        // Removals asked for during a delivery, carried out when the outermost raise ends.
        ConsumerList deferred;
    };

    void doDeferredRemovals();
    void drainQueue();

    // Number of processEvent calls in progress.
    int m_depth = 0;
    // Every type that ever had a consumer added, with its lists.
    std::map<int, TypeEntry> m_types;
    bool m_removalsPending = false;
    // Queued copies; one queue receives while the other is drained.
    std::vector<std::unique_ptr<I_Event>> m_queues[2];
    int m_receiving = 0;
};

} // namespace EVT
