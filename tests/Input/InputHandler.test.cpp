#include "Input/InputHandler.h"
#include "Devices/DeviceRegistry.h"
#include "Devices/Joypad.h"
#include "Devices/Mouse.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Joypad.h"
#include "Input/ScreenArea.h"
#include "Input/ScreenAreaController.h"
#include "Input/Switch.h"
#include "Input/SwitchController.h"
#include "InputTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Devices::Joypad;
using Input::ActionId;
using Input::TriggerId;

// Two side-by-side areas over the fake renderer's input box (x 100..300, y 50..150), and a
// full-box "ANYWHERE" area below them.
class Handler : public testing::Test {
protected:
    Handler() : handler(&areas, &switches, &renderer) {
        areas.addArea(new Input::ScreenArea("ANYWHERE", {0, 0, 100, 100}));
        areas.addArea(new Input::ScreenArea("LEFT", {0, 0, 50, 100}));
        areas.addArea(new Input::ScreenArea("RIGHT", {50, 0, 50, 100}));
    }

    void addSwitch(const std::string& area, const TriggerId& trigger, const std::string& name) {
        switches.addSwitch(
            Input::Switch(area, trigger, ActionId(1, name + "+"), ActionId(2, name + "-"), {}, {}));
    }

    // The texts of the actions that fired on one update, which clears them.
    std::string fired() {
        handler.handleUpdate(1);
        std::string out;
        for (const ActionId& action : handler.getActions()) {
            out += action.getString();
        }
        handler.clearActions();
        return out;
    }

    InputTest::FakeRenderer renderer;
    Input::ScreenAreaController areas;
    Input::SwitchController switches;
    Input::InputHandler handler;
};

TEST_F(Handler, ClickThatMovesIntoAnotherAreaOnlyChangesArea) {
    addSwitch("LEFT", TriggerId(1), "L");
    addSwitch("RIGHT", TriggerId(1), "R");
    addSwitch("LEFT", TriggerId(TriggerId::ENTERLEAVE), "enterL");
    handler.setArea("RIGHT");
    handler.handleMouse(120, 60, 1, true); // into LEFT with the button going down
    EXPECT_EQ(handler.getCurrentArea()->getName(), "LEFT");
    EXPECT_EQ(fired(), "enterL+");
    // The release of a button that was down when the area was set is not heard.
    handler.handleMouse(121, 60, 1, false);
    EXPECT_EQ(fired(), "");
    // A click between two updates presses on the first and releases on the next.
    handler.handleMouse(121, 60, 1, true);
    handler.handleMouse(121, 60, 1, false);
    EXPECT_EQ(fired(), "L+");
    EXPECT_EQ(fired(), "L-");
    handler.handleMouse(121, 60, 1, true);
    EXPECT_EQ(fired(), "L+");
    // Leaving every area clears the current one.
    handler.handleMouse(99, 60, 0, false);
    EXPECT_EQ(handler.getCurrentArea(), nullptr);
    EXPECT_EQ(fired(), "enterL-");
    EXPECT_EQ(handler.getActions().size(), 0u);
}

TEST_F(Handler, MouseReleaseAfterSetAreaIsSuppressedOnce) {
    addSwitch("LEFT", TriggerId(1), "L");
    addSwitch("LEFT", TriggerId(2), "R");
    handler.setArea("LEFT");
    handler.handleMouse(120, 60, 1, false); // released after coming from elsewhere
    EXPECT_EQ(fired(), "");
    handler.handleMouse(120, 60, 1, true);
    EXPECT_EQ(fired(), "L+");
    handler.handleMouse(120, 60, 1, false);
    EXPECT_EQ(fired(), "L-");
    // The right button's flag is its own: its first release is still suppressed.
    handler.handleMouse(120, 60, 2, false);
    EXPECT_EQ(fired(), "");
    // Button sets other than one button are not triggers.
    addSwitch("LEFT", TriggerId(3), "both");
    handler.handleMouse(120, 60, 3, true);
    EXPECT_EQ(fired(), "");
}

TEST_F(Handler, SetAreaDropsEnterActionsAndSeedsPreviousStateFromDevices) {
    addSwitch("LEFT", TriggerId(TriggerId::ENTERLEAVE), "enter");
    addSwitch("LEFT", TriggerId(Joypad::JP_UP, 0, 0), "up");
    Devices::Joypad pad;
    Devices::setJoypad(&pad);
    bool none[4] = {};
    EVT::Event_Joypad held(EVT::ET_JOYPAD, 0, 0, 1, none);
    EVT::EventBus::instance().raiseEvent(&held, false);
    EXPECT_TRUE(handler.setArea("LEFT"));
    EXPECT_TRUE(handler.getActions().empty());
    // Up was held across setArea: keeping it held is no change, letting go is suppressed.
    handler.handleJoypad(0, 1, none);
    EXPECT_EQ(fired(), "");
    handler.handleJoypad(0, 0, none);
    EXPECT_EQ(fired(), "");
    handler.handleJoypad(0, 1, none);
    EXPECT_EQ(fired(), "up+");
    Devices::setJoypad(nullptr);
    EXPECT_FALSE(handler.setArea("NOWHERE"));
    EXPECT_EQ(handler.getCurrentArea(), nullptr);
}

TEST_F(Handler, JoypadBitsTriggerOneAtATimeWithTheWholeSetAsContext) {
    const int upLeft = Joypad::JP_UP | Joypad::JP_LEFT;
    addSwitch("LEFT", TriggerId(Joypad::JP_LEFT, 0, 0), "left");
    addSwitch("LEFT", TriggerId(upLeft, 0, 0), "never");
    // Button 1 only while up is not held.
    addSwitch("LEFT", TriggerId(Joypad::JP_BUTTON1, 0, Joypad::JP_UP), "b1");
    handler.setArea("LEFT");
    bool none[4] = {};
    bool b1[4] = {true, false, false, false};
    handler.handleJoypad(-1, 1, none);
    EXPECT_EQ(fired(), "left+");
    handler.handleJoypad(-1, 1, b1);
    EXPECT_EQ(fired(), "");
    handler.handleJoypad(0, 0, none);
    EXPECT_EQ(fired(), "left-b1-");
    handler.handleJoypad(0, 0, b1);
    EXPECT_EQ(fired(), "b1+");
    handler.handleJoypad(0, 0, b1);
    EXPECT_EQ(fired(), "");
}

TEST_F(Handler, KeysTriggerInTheCurrentAreaOnly) {
    addSwitch("LEFT", TriggerId::forKey('k'), "k");
    handler.handleKey('k', true);
    EXPECT_EQ(fired(), "");
    handler.gotoArea("LEFT");
    handler.handleKey('k', true);
    handler.handleKey('k', false);
    EXPECT_EQ(fired(), "k+");
    EXPECT_EQ(fired(), "k-");
    // Keypad codes above 127 arrive as they are.
    addSwitch("LEFT", TriggerId::forKey(140), "kp");
    handler.handleKey(140, true);
    EXPECT_EQ(fired(), "kp+");
}

TEST_F(Handler, RenderHighlightsTheCurrentArea) {
    areas.getArea("LEFT")->setAreaModel("m");
    areas.getArea("LEFT")->setHighLightModel("hm");
    handler.gotoArea("LEFT");
    handler.render();
    EXPECT_EQ(renderer.drawn, (std::vector<std::string>{"start", "/@0", "hm/@0", "/@50", "stop"}));
}

TEST(ScreenAreaController, LaterAreasLieOnTopAndEdgesCount) {
    Input::ScreenAreaController areas;
    areas.addArea(new Input::ScreenArea("A", {10, 10, 20, 20}));
    areas.addArea(new Input::ScreenArea("B", {20, 20, 20, 20}));
    areas.addArea(new Input::ScreenArea("A", {80, 80, 5, 5}));
    struct {
        float x, y;
        const char* name;
    } cases[] = {{25, 25, "B"},         {15, 15, "A"},        {10, 10, "A"}, {40, 40, "B"},
                 {40.01f, 40, nullptr}, {9.99f, 15, nullptr}, {82, 82, "A"}};
    for (const auto& c : cases) {
        Input::I_ScreenArea* hit = areas.getArea(c.x, c.y);
        EXPECT_EQ(hit ? hit->getName() : "-", c.name ? c.name : "-") << c.x << "," << c.y;
    }
    EXPECT_EQ(areas.find("A"), 0);
    EXPECT_EQ(areas.find("C"), -1);
    EXPECT_TRUE(areas.deleteArea("A"));
    EXPECT_EQ(areas.getArea("A")->getRect().x, 80);
    EXPECT_FALSE(areas.deleteArea("C"));
}

} // namespace
