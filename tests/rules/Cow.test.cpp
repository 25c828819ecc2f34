#include "rules/Cow.h"
#include "GameCore/TimerBase.h"
#include "MathStuff/AxisRotation.h"
#include "rules/CowList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using V = MathStuff::Vector3<float>;

Tarvel::ESAInfo diveInfo() {
    Tarvel::ESAInfo info;
    info.scale = 1;
    info.radius = 3;
    info.explodeIncRate = 2;
    info.explodeDecRate = 2;
    info.explodeMax = 8;
    info.explodeMin = 1;
    info.startCrashY = 60;
    info.lookDownChangeMax = 10;
    info.lookDownLimit = -45;
    info.cowSlewRate = 1; // the pitch change reaches its largest value at the first tick
    info.cowMinDiff = 0.1f;
    return info;
}

float pitchOf(const Tarvel::Cow& cow) {
    return MathStuff::asinDegrees(cow.getOrientation().direction.y);
}

TEST(Cow, FallsStraightThenDivesUntilSteepEnough) {
    Tarvel::Cow cow(diveInfo());
    cow.setDirection(V(0, -100, 0)); // straight down at 100 per second, facing level
    cow.setSpeed(20);
    cow.getOrientation().position = V(0, 100, 0);

    cow.onUpdate(300); // y 70: still above the crash height
    EXPECT_EQ(cow.getOrientation().position, V(0, 70, 0));
    cow.onUpdate(200); // y 50: the dive starts, from now on along the facing
    EXPECT_EQ(cow.getOrientation().position, V(0, 50, 0));
    EXPECT_FLOAT_EQ(pitchOf(cow), 0.0f);

    std::vector<float> pitches;
    for (int pass = 0; pass < 7; ++pass) {
        Game::TimerBase::onUpdate(60);
        cow.onUpdate(16);
        pitches.push_back(std::round(pitchOf(cow)));
    }
    // One turn every 1/60 s, until the pitch is at or below the limit of -45.
    EXPECT_EQ(pitches, (std::vector<float>{-10, -20, -30, -40, -50, -50, -50}));
    EXPECT_LT(cow.getOrientation().position.y, 50.0f);

    // Hit while diving: it stops where it is and keeps its nose down.
    const V hitAt = cow.getOrientation().position;
    cow.explode(Tarvel::ESA::EXPLODE_SHOT);
    cow.explode(Tarvel::ESA::EXPLODE_GROUND); // already exploding: no change
    EXPECT_EQ(cow.getState(), Tarvel::ESA::EXPLODE_SHOT);
    Game::TimerBase::onUpdate(60);
    cow.onUpdate(100);
    EXPECT_EQ(cow.getOrientation().position, hitAt);
    EXPECT_FLOAT_EQ(std::round(pitchOf(cow)), -50.0f);
}

TEST(Cow, ATurnedCowDivesAtItsSteepestPitchInsteadOfLoopingOver) {
    // Pitched down 30 degrees, then turned 40 degrees about its tilted up, as new cows are:
    // its dive axis is tilted, so its pitch can reach about -71 degrees, not the -80 asked.
    Tarvel::ESAInfo info = diveInfo();
    info.lookDownLimit = -80;
    info.lookDownChangeMax = 4;
    Tarvel::Cow cow(info);
    MathStuff::Orientation<float>& o = cow.getOrientation();
    V axis = crossProduct(o.up, o.direction);
    axis.normalise();
    o.direction = MathStuff::rotateAboutAxis(o.direction, axis, 30.0f);
    o.up = MathStuff::rotateAboutAxis(o.up, axis, 30.0f);
    o.direction = MathStuff::rotateAboutAxis(o.direction, o.up, 40.0f);
    o.position = V(0, 50, 0);
    cow.setDirection(V(0, -10, 0));
    cow.setSpeed(20);

    float steepest = pitchOf(cow);
    float lastY = o.position.y;
    for (int pass = 0; pass < 300; ++pass) {
        Game::TimerBase::onUpdate(60);
        cow.onUpdate(100);
        const float pitch = pitchOf(cow);
        EXPECT_LE(pitch, steepest + 0.01f) << "the nose came up again at pass " << pass;
        steepest = std::min(steepest, pitch);
        EXPECT_LT(o.position.y, lastY) << "the cow stopped falling at pass " << pass;
        lastY = o.position.y;
    }
    EXPECT_LT(steepest, -65.0f);
    EXPECT_GT(steepest, -80.0f);
    EXPECT_LT(lastY, -400.0f); // nearly 2 down a pass at its steepest: it reaches any ground
}

TEST(Cow, ListDeletesCowsWhoseExplosionIsOver) {
    Tarvel::CowList list;
    auto* exploding = new Tarvel::Cow(diveInfo());
    auto* flying = new Tarvel::Cow(diveInfo());
    flying->getOrientation().position = V(0, 1000, 0);
    list.add(exploding);
    list.add(flying);
    exploding->explode(Tarvel::ESA::EXPLODE_CHAIN);

    // Grows 3 -> 8 (rate 2, arrived within 1), then shrinks back to 1 and asks to go.
    std::vector<float> radii;
    for (int pass = 0; pass < 40 && list.getCollection().size() == 2; ++pass) {
        Game::TimerBase::onUpdate(60);
        list.onUpdate(60);
        if (list.getCollection().size() == 2) {
            radii.push_back(exploding->getRadius());
        }
    }
    ASSERT_EQ(list.getCollection().size(), 1u);
    EXPECT_EQ(list.getCollection().front(), flying);
    EXPECT_FLOAT_EQ(*std::max_element(radii.begin(), radii.end()), 8.0f);
    EXPECT_LE(radii.back(), 1.0f);
}

} // namespace
