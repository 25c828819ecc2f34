/*
 * Keeps the subscribed consumers of each event type and delivers events to them synchronously. A
 * depth counter marks deliveries in progress. While it is above zero, removals are recorded in a
 * deferred list that processEvent skips, and queued raises store clones. When the outermost raise
 * finishes its delivery, it carries out the deferred removals and then drains the queue. Draining
 * switches queues, so events queued during the drain wait for a later outermost raise.
 */
#include "EVT/EventBus.h"

#include "EVT/Event.h"
#include "EVT/EventStrings.h"
#include "EVT/I_EventConsumer.h"

#include <algorithm>
#include <iostream>

namespace EVT {

namespace {

// Keeps the depth right even when a handler throws.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

// Removes only the first entry with the id. addConsumer and removeConsumer check before adding, so
// each list holds an id at most once.
void eraseById(EventBus::ConsumerList& list, unsigned long id) {
    auto it = std::find_if(list.begin(), list.end(),
                           [id](const EventBus::ConsumerPair& p) { return p.second == id; });
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace

EventBus::EventBus() = default;

EventBus::~EventBus() = default;

void EventBus::addConsumer(int type, I_EventConsumer* consumer) {
    TypeEntry& entry = m_types[type];
    const ConsumerPair pair(consumer, consumer->getID());
    // Subscribing again while a removal is deferred cancels that removal, so the consumer keeps
    // its place and keeps receiving events.
    if (findConsumer(pair, entry.consumers)) {
        eraseById(entry.deferred, pair.second);
        return;
    }
    entry.consumers.push_back(pair);
}

void EventBus::removeConsumer(int type, I_EventConsumer* consumer) {
    removeConsumer(type, ConsumerPair(consumer, consumer->getID()));
}

void EventBus::removeConsumer(I_EventConsumer* consumer) {
    const ConsumerPair pair(consumer, consumer->getID());
    // Visits every type; the overload returns early for types where the consumer is absent.
    for (auto& [type, entry] : m_types) {
        removeConsumer(type, pair);
    }
}

void EventBus::removeConsumer(int type, const ConsumerPair& consumer) {
    auto it = m_types.find(type);
    if (it == m_types.end()) {
        return;
    }
    TypeEntry& entry = it->second;
    // Only subscribed consumers are recorded, so that a removal followed by a subscription
    // inside one delivery leaves the consumer subscribed.
    if (!findConsumer(consumer, entry.consumers)) {
        return;
    }
    // During a delivery the list may be walked by index, so the entry stays and is only marked;
    // processEvent skips it from then on.
    if (m_depth > 0) {
        if (!findConsumer(consumer, entry.deferred)) {
            entry.deferred.push_back(consumer);
            m_removalsPending = true;
        }
        return;
    }
    eraseById(entry.consumers, consumer.second);
}

void EventBus::raiseEvent(int type, bool queued) {
    Event event(type);
    raiseEvent(&event, queued);
}

void EventBus::raiseEvent(I_Event* event, bool queued) {
    // A queued raise with no delivery running is delivered at once, like an unqueued one.
    // Otherwise the queue owns the clone.
    if (queued && m_depth > 0) {
        m_queues[m_receiving].emplace_back(event->clone());
        return;
    }
    processEvent(event);
    // A nested raise leaves the cleanup to the outermost one, whose walk may still be running.
    if (m_depth > 0) {
        return;
    }
    doDeferredRemovals();
    drainQueue();
}

void EventBus::processEvent(I_Event* event) {
    auto it = m_types.find(event->type);
    if (it == m_types.end()) {
        return;
    }
    // Map entries stay where they are when other types are added, and the list is walked by
    // index, so consumers added meanwhile are reached in this walk too.
    TypeEntry& entry = it->second;
    DepthGuard guard(m_depth);
    for (std::size_t i = 0; i < entry.consumers.size(); ++i) {
        // Copied rather than referenced: a handler that subscribes may grow the vector and move
        // its elements.
        const ConsumerPair consumer = entry.consumers[i];
        if (!entry.deferred.empty() && findConsumer(consumer, entry.deferred)) {
            continue;
        }
        consumer.first->handleEvent(event);
    }
}

const EventBus::ConsumerPair* EventBus::findConsumer(const ConsumerPair& consumer,
                                                     const ConsumerList& list) const {
    for (const ConsumerPair& p : list) {
        if (p.second == consumer.second) {
            return &p;
        }
    }
    return nullptr;
}

void EventBus::doDeferredRemovals() {
    if (!m_removalsPending) {
        return;
    }
    m_removalsPending = false;
    for (auto& [type, entry] : m_types) {
        for (const ConsumerPair& p : entry.deferred) {
            eraseById(entry.consumers, p.second);
        }
        entry.deferred.clear();
    }
}

void EventBus::drainQueue() {
    // The reference stays valid because the two queues live in a fixed array.
    std::vector<std::unique_ptr<I_Event>>& draining = m_queues[m_receiving];
    if (draining.empty()) {
        return;
    }
    // Events queued while this queue is delivered wait in the other one for the next
    // outermost raise.
    m_receiving ^= 1;
    struct Clear {
        std::vector<std::unique_ptr<I_Event>>& queue;
        // Clears the drained queue, with its moved-out slots, on every exit, including a throw
        // from a handler.
        ~Clear() { queue.clear(); }
    } clearAfter{draining};
    for (std::size_t i = 0; i < draining.size(); ++i) {
        // Each event is moved out so that it is deleted right after its delivery.
        std::unique_ptr<I_Event> event = std::move(draining[i]);
        processEvent(event.get());
    }
    // Removals asked for during the drain are carried out here, because the nested raises inside
    // the drain left them undone.
    doDeferredRemovals();
}

void EventBus::dump() const {
    const EventStrings& names = EventStrings::instance();
    for (const auto& [type, entry] : m_types) {
        std::clog << "Event " << type << " (" << names.toName(type) << "):";
        for (const ConsumerPair& p : entry.consumers) {
            std::clog << ' ' << p.second;
            if (findConsumer(p, entry.deferred)) {
                std::clog << "(leaving)";
            }
        }
        std::clog << '\n';
    }
    // Only the receiving queue is counted.
    std::clog << "Queued events: " << m_queues[m_receiving].size() << '\n';
}

} // namespace EVT
