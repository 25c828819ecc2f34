#include "rules/Player.h"
#include "MathStuff/AxisRotation.h"
#include "rules/Badger.h"
#include "rules/BadgerList.h"
#include "rules/GameWorld.h"
#include "rules/MyEventType.h"
#include "support/game/GameTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using GameTest::EventLog;
using V = MathStuff::Vector3<float>;

void expectNear(const V& a, const V& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

void raise(int type) {
    EVT::EventBus::instance().raiseEvent(type, false);
}

// Limits -60 and 60, steps of 7, no sweep; the cannon stands at the origin facing -z.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameTest::useGameKeys(keys());
        world = std::make_unique<Tarvel::GameWorld>(0, nullptr, V(0, 0, 0));
        player = std::make_unique<Tarvel::Player>(world.get());
    }
    virtual GameTest::Keys keys() { return {}; }

    std::unique_ptr<Tarvel::GameWorld> world;
    std::unique_ptr<Tarvel::Player> player;
};

TEST_F(PlayerTest, TurnsStepByStepBetweenItsLimits) {
    std::vector<float> angles;
    for (int i = 0; i < 10; ++i) {
        player->rotateCW();
        angles.push_back(player->getAngle());
    }
    EXPECT_EQ(angles, (std::vector<float>{-7, -14, -21, -28, -35, -42, -49, -56, -60, -60}));
    for (int i = 0; i < 30; ++i) {
        raise(Tarvel::ET_TURN_CCW);
    }
    EXPECT_EQ(player->getAngle(), 60);
    raise(Tarvel::ET_TURN_CW);
    EXPECT_EQ(player->getAngle(), 53);

    // A held turn goes one step at once and one more every 1/60 s, however the time is cut
    // into passes: 100 ms make 7 steps. Either stop ends it.
    const std::vector<long> cuts[] = {
        {100}, {1, 99}, {16, 17, 16, 17, 16, 17, 1}, {33, 33, 33, 1}, std::vector<long>(100, 1)};
    for (const std::vector<long>& passes : cuts) {
        SCOPED_TRACE(passes.size());
        while (player->getAngle() < 60) {
            raise(Tarvel::ET_TURN_CCW);
        }
        raise(Tarvel::ET_START_TURN_CW);
        for (long ms : passes) {
            player->onUpdate(ms);
        }
        raise(Tarvel::ET_STOP_TURN_CCW);
        player->onUpdate(16);
        EXPECT_EQ(player->getAngle(), 11);
    }
    raise(Tarvel::ET_START_TURN_CCW);
    player->onUpdate(16);
    raise(Tarvel::ET_STOP_TURN_CW);
    player->onUpdate(16);
    EXPECT_EQ(player->getAngle(), 18);
    // A long pass ends at the limit.
    raise(Tarvel::ET_START_TURN_CW);
    player->onUpdate(5000);
    EXPECT_EQ(player->getAngle(), -60);
    raise(Tarvel::ET_STOP_TURN_CW);
    player->onUpdate(5000);
    raise(Tarvel::ET_TURN_CCW);
    EXPECT_EQ(player->getAngle(), -53);

    // Without "AUTO_ROTATE_DELAY" it moves only on command.
    Game::TimerBase::onUpdate(100000);
    EXPECT_EQ(player->getAngle(), -53);
}

class SweepingPlayerTest : public PlayerTest {
    GameTest::Keys keys() override {
        return {
            {"AUTO_ROTATE_DELAY", "100"}, {"PLAYER_MIN_ANGLE", "-14"}, {"PLAYER_MAX_ANGLE", "10"}};
    }
};

TEST_F(SweepingPlayerTest, SweepsFromLimitToLimitInTheDirectionOfTheLastTurn) {
    std::vector<float> angles;
    for (int tick = 0; tick < 9; ++tick) {
        Game::TimerBase::onUpdate(100);
        angles.push_back(player->getAngle());
    }
    EXPECT_EQ(angles, (std::vector<float>{7, 10, 3, -4, -11, -14, -7, 0, 7}));
    // A held turn sets the sweep's direction.
    raise(Tarvel::ET_START_TURN_CW);
    raise(Tarvel::ET_STOP_TURN_CW);
    Game::TimerBase::onUpdate(100);
    EXPECT_EQ(player->getAngle(), 0);
}

TEST_F(PlayerTest, FiresBadgersAlongTheBarrelWhileItHasAmmunition) {
    EventLog log;
    player->rotateCCW(); // 7 degrees
    const MathStuff::Orientation<float> barrel = player->getBarrelOrientation();
    // Turned about up by +7, raised by 30, and moved 1.5 * 2 along the barrel.
    V facing = MathStuff::rotateAboutAxis(V(0, 0, -1), V(0, 1, 0), 7.0f);
    V side = crossProduct(V(0, 1, 0), facing);
    side.normalise();
    facing = MathStuff::rotateAboutAxis(facing, side, -30.0f);
    expectNear(barrel.direction, facing);
    EXPECT_NEAR(barrel.direction.y, 0.5f, 1e-5f);
    expectNear(barrel.position, facing * 3.0f);

    raise(Tarvel::ET_FIRE);
    ASSERT_EQ(world->getBadgers()->getCollection().size(), 1u);
    EXPECT_EQ(player->getAmmo(), 4);
    EXPECT_EQ(log.sounds, (std::vector<std::string>{"SHOOT"}));
    auto* badger = static_cast<Tarvel::Badger*>(world->getBadgers()->getCollection().front());
    expectNear(badger->getOrientation().position, barrel.position);
    badger->onUpdate(500); // flies at 100 per second along the barrel
    expectNear(badger->getOrientation().position, barrel.position + facing * 50.0f);

    for (int i = 0; i < 10; ++i) {
        player->fire();
    }
    EXPECT_EQ(player->getAmmo(), 0);
    EXPECT_EQ(world->getBadgers()->getCollection().size(), 5u); // nothing without shots
    EXPECT_EQ(log.count("SHOOT"), 5);
    // Each try with no shots left clicks and flashes the ammunition for a while of game time.
    EXPECT_EQ(log.count("EMPTY_CANNON"), 6);
    EXPECT_EQ(player->getEmptyFlash(), Tarvel::Player::EMPTY_FLASH_MS);
    player->onUpdate(Tarvel::Player::EMPTY_FLASH_MS - 1);
    EXPECT_EQ(player->getEmptyFlash(), 1);
    player->onUpdate(50);
    EXPECT_EQ(player->getEmptyFlash(), 0);

    player->incAmmo(3);
    EXPECT_EQ(player->getAmmo(), 3);
    player->reset();
    EXPECT_EQ(player->getAmmo(), 5);
}

TEST_F(PlayerTest, CowsAppearWhereABadgerFiredTheOtherWayEndsItsFlight) {
    // A badger fired at angle -a flies alive time x speed = 200 from the barrel's start.
    const float a = 25;
    for (int i = 0; i < 5; ++i) {
        player->rotateCW(); // -35
    }
    const MathStuff::Orientation<float> barrel = player->getBarrelOrientation();
    const V end = barrel.position + barrel.direction * 200.0f;
    const V cowPos = player->getCowPos(35);
    // The barrel starts 3 in front of the cannon; the cow's point is measured from the cannon.
    expectNear(cowPos, end - barrel.direction * 3.0f, 1e-3f);
    EXPECT_NEAR((cowPos - V(0, 0, 0)).length(), 200.0f, 1e-3f);
    EXPECT_NEAR(cowPos.y, 100.0f, 1e-3f); // raised by 30 degrees
    EXPECT_GT(player->getCowPos(a).x, 0.0f);
}

TEST_F(PlayerTest, BadgersSpinAndExplodeWhenTheirTimeIsUp) {
    EventLog log;
    player->fire();
    player->fire();
    auto* badger = static_cast<Tarvel::Badger*>(world->getBadgers()->getCollection().front());
    auto* twin = static_cast<Tarvel::Badger*>(world->getBadgers()->getCollection().back());
    const V up = badger->getOrientation().up;
    const V facing = badger->getOrientation().direction;
    badger->onUpdate(16);
    // Rolled about its facing by -30 degrees (the spin at launch) at once, then again every
    // 1/60 s, however the time is cut into passes: 4 rolls in 50 ms.
    expectNear(badger->getOrientation().up, MathStuff::rotateAboutAxis(up, facing, -30.0f));
    badger->onUpdate(34);
    for (int ms = 0; ms < 50; ++ms) {
        twin->onUpdate(1);
    }
    for (const Tarvel::Badger* b : {badger, twin}) {
        expectNear(b->getOrientation().up, MathStuff::rotateAboutAxis(up, facing, -120.0f));
        expectNear(b->getOrientation().direction, facing);
    }

    Game::TimerBase::onUpdate(2000);
    badger->onUpdate(16);
    EXPECT_EQ(badger->getState(), Tarvel::ESA::EXPLODE_TIMEOUT);
    EXPECT_EQ(log.count("BADGER_EXP"), 1);

    // One that hit a cow first keeps its state, but its time running out still sounds.
    player->fire();
    auto* second = static_cast<Tarvel::Badger*>(world->getBadgers()->getCollection().back());
    second->explode(Tarvel::ESA::EXPLODE_CHAIN);
    Game::TimerBase::onUpdate(2000);
    second->onUpdate(16);
    EXPECT_EQ(second->getState(), Tarvel::ESA::EXPLODE_CHAIN);
    EXPECT_EQ(log.count("BADGER_EXP"), 2);

    // The world's list deletes them once their explosions are over.
    for (int pass = 0; pass < 200 && !world->getBadgers()->getCollection().empty(); ++pass) {
        Game::TimerBase::onUpdate(60);
        world->onUpdate(60);
    }
    EXPECT_TRUE(world->getBadgers()->getCollection().empty());
}

// No flight time means bursting at the next pass: a timer of 0 would never end the flight.
class NoFlightTimePlayerTest : public PlayerTest {
protected:
    GameTest::Keys keys() override { return {{"BADGER_ALIVE_TIME", "0"}}; }
};

TEST_F(NoFlightTimePlayerTest, ABadgerWithNoFlightTimeBurstsAtTheNextPass) {
    player->fire();
    auto* badger = static_cast<Tarvel::Badger*>(world->getBadgers()->getCollection().front());
    Game::TimerBase::onUpdate(16);
    badger->onUpdate(16);
    EXPECT_EQ(badger->getState(), Tarvel::ESA::EXPLODE_TIMEOUT);
}

} // namespace
