#include "EVT/EVT.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

using EVT::EventBus;

constexpr int TYPE_A = 100;
constexpr int TYPE_B = 101;

// Writes "<name>:<type>" into a shared log for every event and runs an optional hook.
class Recorder : public EVT::I_EventConsumer {
public:
    Recorder(std::string name, std::vector<std::string>& log)
        : m_name(std::move(name)), m_log(log) {}
    ~Recorder() override { EventBus::instance().removeConsumer(this); }

    void handleEvent(EVT::I_Event* event) override {
        m_log.push_back(m_name + ":" + std::to_string(event->type));
        if (hook) {
            hook(event);
        }
    }

    std::function<void(EVT::I_Event*)> hook;

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

using Log = std::vector<std::string>;

TEST(EventBus, DeliversInSubscriptionOrderOncePerConsumer) {
    Log log;
    Recorder a("a", log), b("b", log), c("c", log);
    EventBus& bus = EventBus::instance();
    bus.addConsumer(TYPE_A, &b);
    bus.addConsumer(TYPE_A, &a);
    bus.addConsumer(TYPE_A, &b); // twice: still one delivery, old place kept
    bus.addConsumer(TYPE_B, &c);

    bus.raiseEvent(TYPE_A, false);
    bus.raiseEvent(999, false); // no consumers: nothing happens
    EXPECT_EQ(log, (Log{"b:100", "a:100"}));

    bus.removeConsumer(TYPE_A, &b);
    bus.removeConsumer(TYPE_B, &b); // not subscribed there: no effect
    log.clear();
    bus.raiseEvent(TYPE_A, false);
    bus.raiseEvent(TYPE_B, true); // queued outside any delivery: delivered at once
    EXPECT_EQ(log, (Log{"a:100", "c:101"}));

    bus.removeConsumer(&a);
    bus.removeConsumer(&c);
    log.clear();
    bus.raiseEvent(TYPE_A, false);
    bus.raiseEvent(TYPE_B, false);
    EXPECT_TRUE(log.empty());
}

TEST(EventBus, SelfRemovalInsideHandlerTakesEffectForNestedRaisesAndAfterwards) {
    Log log;
    Recorder a("a", log), b("b", log);
    EventBus& bus = EventBus::instance();
    bus.addConsumer(TYPE_A, &a);
    bus.addConsumer(TYPE_A, &b);
    bus.addConsumer(TYPE_B, &b);
    int nested = 0;
    a.hook = [&](EVT::I_Event*) { bus.removeConsumer(TYPE_A, &a); };
    b.hook = [&](EVT::I_Event* e) {
        // While the outer raise is still going, a is no longer called.
        if (e->type == TYPE_A && nested++ == 0) {
            bus.raiseEvent(TYPE_A, false);
        }
    };

    bus.raiseEvent(TYPE_A, false);
    EXPECT_EQ(log, (Log{"a:100", "b:100", "b:100"}));

    log.clear();
    bus.raiseEvent(TYPE_A, false);
    EXPECT_EQ(log, (Log{"b:100"}));
}

TEST(EventBus, RemoveAndResubscribeInsideHandlerKeepsThePlace) {
    Log log;
    Recorder a("a", log), b("b", log), c("c", log);
    EventBus& bus = EventBus::instance();
    bus.addConsumer(TYPE_A, &a);
    bus.addConsumer(TYPE_A, &b);
    b.hook = [&](EVT::I_Event*) {
        bus.removeConsumer(&a);
        bus.addConsumer(TYPE_A, &a);
        // Removing before ever subscribing must not cancel the subscription that follows.
        bus.removeConsumer(TYPE_A, &c);
        bus.addConsumer(TYPE_A, &c);
        b.hook = nullptr;
    };

    bus.raiseEvent(TYPE_A, false);
    EXPECT_EQ(log, (Log{"a:100", "b:100", "c:100"})); // c, added during the walk, is reached
    log.clear();
    bus.raiseEvent(TYPE_A, false);
    EXPECT_EQ(log, (Log{"a:100", "b:100", "c:100"}));
}

TEST(EventBus, QueuedRaisesWaitForTheOutermostRaise) {
    Log log;
    Recorder a("a", log), b("b", log), c("c", log);
    EventBus& bus = EventBus::instance();
    bus.addConsumer(TYPE_A, &a);
    bus.addConsumer(TYPE_B, &b);
    bus.addConsumer(TYPE_B, &c);
    a.hook = [&](EVT::I_Event*) {
        bus.raiseEvent(TYPE_B, true); // queued
        log.push_back("a-returns");
    };
    int queuedFromDrain = 0;
    c.hook = [&](EVT::I_Event*) {
        // Queued while the queue is being delivered: waits for the next outermost raise.
        if (queuedFromDrain++ == 0) {
            bus.raiseEvent(TYPE_B, true);
        }
    };

    bus.raiseEvent(TYPE_A, false);
    log.push_back("raise-returned");
    EXPECT_EQ(log, (Log{"a:100", "a-returns", "b:101", "c:101", "raise-returned"}));

    // The event queued while the queue was drained comes with the next outermost raise, after
    // that raise's own event.
    log.clear();
    a.hook = nullptr;
    bus.raiseEvent(TYPE_A, false);
    EXPECT_EQ(log, (Log{"a:100", "b:101", "c:101"}));
    log.clear();
    bus.raiseEvent(TYPE_A, false);
    EXPECT_EQ(log, (Log{"a:100"}));
}

TEST(EventBus, QueuedEventsAreCopiesWithAllTheirFields) {
    struct Capture : EVT::I_EventConsumer {
        ~Capture() override { EventBus::instance().removeConsumer(this); }
        void handleEvent(EVT::I_Event* e) override {
            if (e->type != TYPE_A) {
                got.emplace_back(e->clone());
            }
        }
        std::vector<std::unique_ptr<EVT::I_Event>> got;
    } capture;
    Log log;
    Recorder trigger("t", log);
    EventBus& bus = EventBus::instance();
    bus.addConsumer(TYPE_A, &trigger);
    for (int t = 1; t <= 11; ++t) {
        bus.addConsumer(200 + t, &capture);
    }
    const bool buttons[4] = {true, false, true, false};
    trigger.hook = [&](EVT::I_Event*) {
        // Built on the stack: the bus must keep its own copies until delivery.
        EVT::Event e1(201);
        EVT::Event_Update e2(202, 17);
        EVT::Event_Screen e3(203, 640, 480);
        EVT::Event_EnterLeave e4(204, true);
        EVT::Event_Key e5(205, 'x', true, EVT::Event_Key::MOD_SHIFT | EVT::Event_Key::MOD_CONTROL);
        EVT::Event_Mouse e6(206, 10, 20, EVT::Event_Mouse::BUTTON_RIGHT, true);
        EVT::Event_Joypad e7(207, 1, -1, 1, buttons);
        EVT::Event_SetMouse e8(208, 5, -1, EVT::Event_SetMouse::CURSOR_CAPTURE);
        EVT::EventWithString e9(209, "named");
        EVT::Event_Sound e10(210, "boom", true, 50, 120);
        EVT::Event_InputController e11(211, "GAME", 3);
        for (EVT::I_Event* e : std::initializer_list<EVT::I_Event*>{&e1, &e2, &e3, &e4, &e5, &e6,
                                                                    &e7, &e8, &e9, &e10, &e11}) {
            bus.raiseEvent(e, true);
        }
        EXPECT_TRUE(capture.got.empty());
    };

    bus.raiseEvent(TYPE_A, false);
    ASSERT_EQ(capture.got.size(), 11u);
    for (int t = 0; t < 11; ++t) {
        EXPECT_EQ(capture.got[t]->type, 201 + t);
    }
    EXPECT_EQ(static_cast<EVT::Event_Update&>(*capture.got[1]).elapsed, 17);
    auto& screen = static_cast<EVT::Event_Screen&>(*capture.got[2]);
    EXPECT_EQ(screen.width, 640);
    EXPECT_EQ(screen.height, 480);
    EXPECT_TRUE(static_cast<EVT::Event_EnterLeave&>(*capture.got[3]).active);
    auto& key = static_cast<EVT::Event_Key&>(*capture.got[4]);
    EXPECT_EQ(key.key, 'x');
    EXPECT_TRUE(key.pressed);
    EXPECT_EQ(key.modifiers, 5);
    auto& mouse = static_cast<EVT::Event_Mouse&>(*capture.got[5]);
    EXPECT_EQ(mouse.x, 10);
    EXPECT_EQ(mouse.y, 20);
    EXPECT_EQ(mouse.button, 2);
    EXPECT_TRUE(mouse.pressed);
    auto& pad = static_cast<EVT::Event_Joypad&>(*capture.got[6]);
    EXPECT_EQ(pad.joypad, 1);
    EXPECT_EQ(pad.x, -1);
    EXPECT_EQ(pad.y, 1);
    EXPECT_TRUE(pad.buttons[0] && !pad.buttons[1] && pad.buttons[2] && !pad.buttons[3]);
    auto& setMouse = static_cast<EVT::Event_SetMouse&>(*capture.got[7]);
    EXPECT_EQ(setMouse.getWarpX(), 5);
    EXPECT_EQ(setMouse.getWarpY(), -1);
    EXPECT_EQ(setMouse.getCursorMode(), 2);
    EXPECT_EQ(static_cast<EVT::EventWithString&>(*capture.got[8]).getString(), "named");
    auto& sound = static_cast<EVT::Event_Sound&>(*capture.got[9]);
    EXPECT_EQ(sound.getString(), "boom");
    EXPECT_TRUE(sound.play);
    EXPECT_EQ(sound.gain, 50);
    EXPECT_EQ(sound.pitch, 120);
    auto& input = static_cast<EVT::Event_InputController&>(*capture.got[10]);
    EXPECT_EQ(input.text, "GAME");
    EXPECT_EQ(input.value, 3);
}

// A consumer that removes itself and dies inside a delivery, and a new consumer built in the
// same storage: the bus tells them apart by id, so the newcomer is neither skipped as the
// leaving one nor dropped when the old entry is erased.
TEST(EventBus, ConsumersAreMatchedByIdNotByAddress) {
    Log log;
    alignas(Recorder) unsigned char storage[sizeof(Recorder)];
    auto* first = new (storage) Recorder("first", log);
    Recorder trigger("t", log);
    EventBus& bus = EventBus::instance();
    bus.addConsumer(TYPE_A, &trigger);
    bus.addConsumer(TYPE_B, first);
    Recorder* second = nullptr;
    trigger.hook = [&](EVT::I_Event*) {
        first->~Recorder(); // unsubscribes: deferred, the bus is delivering
        second = new (storage) Recorder("second", log);
        ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
        bus.addConsumer(TYPE_B, second);
        bus.raiseEvent(TYPE_B, false);
    };

    bus.raiseEvent(TYPE_A, false);
    trigger.hook = nullptr;
    bus.raiseEvent(TYPE_B, false);
    EXPECT_EQ(log, (Log{"t:100", "second:101", "second:101"}));
    second->~Recorder();
    log.clear();
    bus.raiseEvent(TYPE_B, false);
    EXPECT_TRUE(log.empty());
}

} // namespace
