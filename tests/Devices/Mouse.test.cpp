/*
 * Checks the Mouse device against the event bus. Mouse, screen and enter/leave events update its
 * position, its held buttons and its position as a percentage of the window. A cursor the game has
 * hidden is shown while the pointer is outside the window, and each change is announced as a
 * set-mouse command. CommandRecorder captures those commands as the window side would get them.
 * DuringDelivery checks when they arrive relative to the mouse event that caused them.
 */
#include "Devices/Mouse.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_EnterLeave.h"
#include "EVT/Event_Mouse.h"
#include "EVT/Event_Screen.h"
#include "EVT/Event_SetMouse.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Devices::Mouse;

// One recorded set-mouse command; == and << let EXPECT_EQ compare whole vectors and print them on
// failure.
struct Command {
    int warpX;
    int warpY;
    int mode;
    bool operator==(const Command&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Command& c) {
    return os << "(" << c.warpX << ", " << c.warpY << ", mode " << c.mode << ")";
}

// Records the cursor commands as the window application would receive them.
class CommandRecorder : public EVT::I_EventConsumer {
public:
    // It subscribes in the constructor and unsubscribes in the destructor, so each test's recorder
    // sees only commands raised during its own lifetime.
    CommandRecorder() { EVT::EventBus::instance().addConsumer(EVT::ET_SETMOUSE, this); }
    ~CommandRecorder() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event* event) override {
        const auto* command = static_cast<EVT::Event_SetMouse*>(event);
        commands.push_back({command->getWarpX(), command->getWarpY(), command->getCursorMode()});
    }
    std::vector<Command> commands;
};

void raiseMouse(int x, int y, int button, bool pressed) {
    EVT::Event_Mouse event(EVT::ET_MOUSE, x, y, button, pressed);
    EVT::EventBus::instance().raiseEvent(&event, false);
}

TEST(Mouse, FollowsMouseAndScreenEvents) {
    Mouse mouse(200, 100);
    raiseMouse(50, 25, EVT::Event_Mouse::BUTTON_LEFT, true);
    raiseMouse(60, 30, EVT::Event_Mouse::BUTTON_MIDDLE, true);
    EXPECT_EQ(mouse.getButtons(), EVT::Event_Mouse::BUTTON_LEFT | EVT::Event_Mouse::BUTTON_MIDDLE);
    raiseMouse(70, 35, EVT::Event_Mouse::BUTTON_NONE, false); // a move changes no button
    raiseMouse(80, 40, EVT::Event_Mouse::BUTTON_LEFT, false);
    raiseMouse(80, 40, EVT::Event_Mouse::BUTTON_RIGHT, false); // releasing a button that is up
    EXPECT_EQ(mouse.getButtons(), EVT::Event_Mouse::BUTTON_MIDDLE);
    EXPECT_EQ(mouse.getX(), 80);
    EXPECT_EQ(mouse.getY(), 40);
    // Percentages are of the window size: x 80 of 200 is 40 and y 40 of 100 is 40. After the
    // screen becomes 400 by 50, the same point is 20 and 80.
    EXPECT_FLOAT_EQ(mouse.getPerX(), 40.0f);
    EXPECT_FLOAT_EQ(mouse.getPerY(), 40.0f);

    EVT::Event_Screen screen(EVT::ET_SCREEN, 400, 50);
    EVT::EventBus::instance().raiseEvent(&screen, false);
    EXPECT_FLOAT_EQ(mouse.getPerX(), 20.0f);
    EXPECT_FLOAT_EQ(mouse.getPerY(), 80.0f);

    EVT::Event_EnterLeave leave(EVT::ET_ENTERLEAVE, false);
    EVT::EventBus::instance().raiseEvent(&leave, false);
    // Leaving the window changes neither the stored position nor the visible flag.
    EXPECT_EQ(mouse.getX(), 80);
    EXPECT_TRUE(mouse.isVisible());
}

TEST(Mouse, EventsWithoutTheirPayloadAndAZeroSizeAreHarmless) {
    // With a zero window size, both percentages come out as 0.
    Mouse mouse(0, 0);
    mouse.mouseEvent(10, 10, EVT::Event_Mouse::BUTTON_RIGHT, true);
    EXPECT_EQ(mouse.getPerX(), 0.0f);
    EXPECT_EQ(mouse.getPerY(), 0.0f);

    // Bare events of the subscribed types are ignored.
    EVT::EventBus::instance().raiseEvent(EVT::ET_SCREEN, false);
    EVT::EventBus::instance().raiseEvent(EVT::ET_MOUSE, false);
    EXPECT_EQ(mouse.getX(), 10);
    EXPECT_EQ(mouse.getButtons(), EVT::Event_Mouse::BUTTON_RIGHT);
}

TEST(Mouse, AHiddenCursorIsShownOnlyWhileThePointerIsOutsideTheWindow) {
    CommandRecorder recorder;
    Mouse mouse(200, 100);
    mouse.setVisible(false);
    const struct {
        int x;
        int y;
        bool outside;
    } positions[] = {{0, 0, false},   {200, 100, false}, {201, 50, true}, {200, 50, false},
                     {-1, 50, true},  {10, 50, false},   {10, 101, true}, {10, 100, false},
                     {10, -1, true},  {-5, -5, true},    {-6, -6, true},  {199, 99, false},
                     {100, 50, false}};
    std::vector<Command> expected;
    bool wasOutside = false;
    // The bounds are inclusive: x from 0 to 200 and y from 0 to 100 count as inside. A command is
    // expected only when the side changes, mode 1 on leaving and mode 2 on coming back, with the
    // position where it happened. Moving from (-5, -5) to (-6, -6) stays outside and adds none.
    for (const auto& p : positions) {
        mouse.mouseEvent(p.x, p.y, EVT::Event_Mouse::BUTTON_NONE, false);
        EXPECT_EQ(mouse.isVisible(), p.outside) << p.x << ", " << p.y;
        if (p.outside != wasOutside) {
            expected.push_back({p.x, p.y, p.outside ? 1 : 2});
        }
        wasOutside = p.outside;
    }
    EXPECT_EQ(recorder.commands, expected);
}

TEST(Mouse, AVisibleCursorIsLeftAlone) {
    CommandRecorder recorder;
    Mouse mouse(200, 100);
    mouse.mouseEvent(300, 50, EVT::Event_Mouse::BUTTON_NONE, false);
    mouse.mouseEvent(100, 50, EVT::Event_Mouse::BUTTON_NONE, false);
    EXPECT_TRUE(recorder.commands.empty());

    // Shown by the border, then hidden or shown by the game: the game's choice stays.
    mouse.setVisible(false);
    mouse.mouseEvent(300, 50, EVT::Event_Mouse::BUTTON_NONE, false);
    mouse.setVisible(true);
    mouse.mouseEvent(100, 50, EVT::Event_Mouse::BUTTON_NONE, false);
    EXPECT_TRUE(mouse.isVisible());
    // Only the leave command is sent, because once the game sets visibility itself, coming back
    // inside does not hide the cursor again.
    EXPECT_EQ(recorder.commands, (std::vector<Command>{{300, 50, 1}}));
}

TEST(Mouse, CursorCommandsFollowTheVisibleFlag) {
    CommandRecorder recorder;
    Mouse mouse(201, 101);
    // While visible, the warp is -1, -1 and the mode is 0 for false and 1 for true. Once hidden,
    // true gives mode 2 and warps to 201/2 = 100 and 101/2 = 50 by integer division.
    mouse.raiseSetMouseEvent(false);
    mouse.raiseSetMouseEvent(true);
    mouse.setVisible(false);
    mouse.raiseSetMouseEvent(false);
    mouse.raiseSetMouseEvent(true); // hidden: captured at the window centre
    EXPECT_EQ(recorder.commands,
              (std::vector<Command>{{-1, -1, 0}, {-1, -1, 1}, {-1, -1, 0}, {100, 50, 2}}));
}

// Subscribed to "MOUSE" after the mouse: sees how many commands arrived during the delivery.
class DuringDelivery : public EVT::I_EventConsumer {
public:
    DuringDelivery(Mouse& mouse, CommandRecorder& recorder) : m_mouse(mouse), m_recorder(recorder) {
        EVT::EventBus::instance().addConsumer(EVT::ET_MOUSE, this);
    }
    ~DuringDelivery() override { EVT::EventBus::instance().removeConsumer(this); }
    // Counts commands before and after its own raise: the border command for this delivery has not
    // arrived yet, but the explicit one lands at once.
    void handleEvent(EVT::I_Event*) override {
        seen = m_recorder.commands.size();
        m_mouse.raiseSetMouseEvent(true);
        seenAfterRaise = m_recorder.commands.size();
    }
    // 99 marks a count that was never set, so the checks fail if the handler did not run.
    std::size_t seen = 99;
    std::size_t seenAfterRaise = 99;

private:
    Mouse& m_mouse;
    CommandRecorder& m_recorder;
};

TEST(Mouse, BorderCommandsWaitForTheDeliveryButExplicitOnesDoNot) {
    CommandRecorder recorder;
    Mouse mouse(200, 100);
    DuringDelivery probe(mouse, recorder);
    mouse.setVisible(false);
    raiseMouse(250, 50, EVT::Event_Mouse::BUTTON_NONE, false);
    EXPECT_EQ(probe.seen, 0u);
    EXPECT_EQ(probe.seenAfterRaise, 1u);
    // The explicit command has the visible pattern -1, -1 with mode 1, so the cursor already
    // counts as shown. The border command for (250, 50) arrives only after the mouse delivery
    // ends.
    EXPECT_EQ(recorder.commands, (std::vector<Command>{{-1, -1, 1}, {250, 50, 1}}));
}

TEST(Mouse, StopsListeningWhenDestroyed) {
    { Mouse mouse(200, 100); }
    // Passes only if the destroyed mouse has left the bus; both of its event types are raised.
    raiseMouse(10, 10, EVT::Event_Mouse::BUTTON_LEFT, true);
    EVT::Event_Screen screen(EVT::ET_SCREEN, 400, 50);
    EVT::EventBus::instance().raiseEvent(&screen, false);
}

} // namespace
