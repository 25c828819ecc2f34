#include "control/InputEventManager.h"
#include "Devices/DeviceRegistry.h"
#include "Devices/Mouse.h"
#include "EVT/EventBus.h"
#include "GameCore/TimerBase.h"
#include "rules/Event_AimAt.h"
#include "rules/GameWorld.h"
#include "rules/MyEventType.h"
#include "rules/Player.h"
#include "rules/PlayerInput.h"
#include "support/game/GameGLFixture.h"
#include "view/GameView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using GameTest::GameGL;
using V = MathStuff::Vector3<float>;

// A game view whose cannon and barrel tip stand where the test puts them on the screen.
class PlacedView : public Tarvel::GameView {
public:
    PlacedView() : GameView(nullptr) {}
    void getPlayerScreenPos(float& x, float& y) const override {
        x = playerX;
        y = playerY;
    }
    void getBarrelScreenPos(float& x, float& y) const override {
        x = barrelX;
        y = barrelY;
    }

    float playerX = 50, playerY = 80, barrelX = 52, barrelY = 70;
};

class AimLog : public EVT::I_EventConsumer {
public:
    AimLog() { EVT::EventBus::instance().addConsumer(Tarvel::ET_AIM_AT, this); }
    ~AimLog() override { EVT::EventBus::instance().removeConsumer(this); }
    void handleEvent(EVT::I_Event* event) override {
        aims.push_back(*dynamic_cast<Tarvel::Event_AimAt*>(event));
    }
    std::vector<Tarvel::Event_AimAt> aims;
};

// The window's mouse, registered as the init state registers it.
class RegisteredMouse : public Devices::Mouse {
public:
    RegisteredMouse() : Mouse(GameGL::WIDTH, GameGL::HEIGHT) { Devices::setMouse(this); }
    ~RegisteredMouse() override { Devices::setMouse(nullptr); }
    // In percent of the 800 x 600 window, y from the top.
    void moveTo(float xPer, float yPer) {
        mouseEvent(static_cast<int>(xPer * 8), static_cast<int>(yPer * 6), 0, false);
    }
};

void mouseAim() {
    EVT::EventBus::instance().raiseEvent(Tarvel::ET_MOUSE_AIM, false);
}

TEST(InputEventManagerTest, TellsTheSlopesOfTheBarrelAndOfTheMouseAboveIt) {
    GameGL gl;
    PlacedView view;
    Tarvel::InputEventManager manager(&view);
    AimLog log;
    // No mouse registered yet: nothing to aim at.
    mouseAim();
    EXPECT_TRUE(log.aims.empty());

    RegisteredMouse mouse;
    struct Case {
        float mouseX, mouseY;
        float barrelY;
        bool aims;
        float barrelSlope, mouseSlope;
    };
    const float level = std::numeric_limits<float>::max();
    const Case cases[] = {
        // Barrel 2 right per 10 up (y grows downwards): -0.2; mouse 8 right per 30 up.
        {60, 40, 70, true, -0.2f, -8.0f / 30.0f},
        {40, 50, 70, true, -0.2f, 0.6f},
        // Level with or below the barrel tip: the cannon keeps its last target.
        {60, 70, 70, false, 0, 0},
        {60, 90, 70, false, 0, 0},
        // A barrel level with the cannon on the screen has the largest slope there is.
        {60, 40, 80, true, level, -8.0f / 40.0f},
    };
    for (const Case& c : cases) {
        log.aims.clear();
        view.barrelY = c.barrelY;
        mouse.moveTo(c.mouseX, c.mouseY);
        mouseAim();
        ASSERT_EQ(log.aims.size(), c.aims ? 1u : 0u) << c.mouseX << "," << c.mouseY;
        if (c.aims) {
            const Tarvel::Event_AimAt& aim = log.aims.front();
            EXPECT_EQ(aim.screenX, static_cast<int>(c.mouseX * 8));
            EXPECT_EQ(aim.screenY, static_cast<int>(c.mouseY * 6));
            EXPECT_FLOAT_EQ(aim.aimSlopes.x, c.barrelSlope);
            EXPECT_FLOAT_EQ(aim.aimSlopes.y, c.mouseSlope);
            EXPECT_EQ(aim.aimSlopes.z, 0);
        }
    }
}

// The whole chain on the real view: the mouse held up and to the right of the cannon turns
// the cannon until its barrel points at the mouse on the screen, and then it fires.
TEST(InputEventManagerTest, MouseAimingTurnsTheCannonTowardsTheMouseThenFires) {
    GameGL gl({{"PLAYER_TURN_ANGLE", "1"},
               {"AIM_DELAY", "20"},
               {"FIRE_DWELL_DELAY", "300"},
               {"FIRE_DWELL_RADIUS", "4"},
               {"MOUSE_AIM_TURN_DIFF", "0.05"},
               {"MOUSE_AIM_TURN_SPEED", "1"},
               {"MOUSE_AIM_ON", "YES"},
               {"FIRE_ON_REST", "YES"}});
    Tarvel::GameWorld world(0, nullptr, V(0, -30, 0));
    Tarvel::Player player(&world);
    Tarvel::GameView view(nullptr);
    view.setScreenSize(GameGL::WIDTH, GameGL::HEIGHT);
    view.setPlayer(&player);
    Tarvel::PlayerInput input(&player);
    Tarvel::InputEventManager manager(&view);
    GameTest::EventLog log({Tarvel::ET_FIRE});
    RegisteredMouse mouse;

    float px = 0, py = 0, bx = 0, by = 0;
    view.getPlayerScreenPos(px, py);
    view.getBarrelScreenPos(bx, by);
    ASSERT_LT(by, py); // the barrel points up the screen
    const float mx = bx + 20, my = by - 20;
    mouse.moveTo(mx, my);
    for (int pass = 0; pass < 200 && log.counts[Tarvel::ET_FIRE] == 0; ++pass) {
        mouseAim();
        Game::TimerBase::onUpdate(20);
    }
    EXPECT_EQ(log.counts[Tarvel::ET_FIRE], 1);
    EXPECT_EQ(player.getAmmo(), 4);
    EXPECT_LT(player.getAngle(), 0); // turned clockwise, to the right
    // The barrel now points at the mouse: cannon, tip and mouse lie on one line.
    view.getPlayerScreenPos(px, py);
    view.getBarrelScreenPos(bx, by);
    EXPECT_NEAR((bx - px) / (by - py), (mx - bx) / (my - by), 0.05f);
}

} // namespace
