/*
 * Tests Vector3 arithmetic, length, normalisation and the cross product, then rotation about an
 * axis and the degree-valued arcsine from AxisRotation.
 */
#include "MathStuff/Vector3.h"
#include "MathStuff/AxisRotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using V = MathStuff::Vector3<float>;

TEST(Vector3Test, CrossProductFollowsTheRightHandRule) {
    const V x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    EXPECT_EQ(crossProduct(x, y), z);
    EXPECT_EQ(crossProduct(y, z), x);
    EXPECT_EQ(crossProduct(z, x), y);
    EXPECT_EQ(crossProduct(y, x), -z);
    // (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) gives (-3, 6, -3).
    EXPECT_EQ(crossProduct(V(1, 2, 3), V(4, 5, 6)), V(-3, 6, -3));
}

TEST(Vector3Test, ArithmeticIsComponentWise) {
    const V a(1, 2, 3), b(4, 6, 8);
    EXPECT_EQ(a + b, V(5, 8, 11));
    EXPECT_EQ(b - a, V(3, 4, 5));
    EXPECT_EQ(-a, V(-1, -2, -3));
    EXPECT_EQ(a * 2, V(2, 4, 6));
    EXPECT_EQ(0.5f * b, V(2, 3, 4));

    V c = a;
    c += b;
    EXPECT_EQ(c, V(5, 8, 11));
    c -= b;
    EXPECT_EQ(c, a);
}

TEST(Vector3Test, NormaliseGivesUnitLengthAndLeavesZeroAlone) {
    V v(3, 0, -4);
    EXPECT_FLOAT_EQ(v.length(), 5.0f);
    // Dividing by length 5 turns (3, 0, -4) into (0.6, 0, -0.8).
    v.normalise();
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.z, -0.8f);
    EXPECT_FLOAT_EQ(v.length(), 1.0f);

    V zero;
    // A zero vector stays zero rather than becoming NaN after the division.
    zero.normalise();
    EXPECT_EQ(zero, V(0, 0, 0));
}

} // namespace

namespace {

// Positive angles turn right-handed about the axis. For 30 degrees about x, +z goes to (0, -sin
// 30, cos 30).
TEST(AxisRotation, TurnsRightHandedAboutTheAxis) {
    using V = MathStuff::Vector3<float>;
    const struct {
        V v, axis;
        float degrees;
        V expected;
    } cases[] = {
        // About x, a positive angle turns +z towards -y: a nose going down.
        {V(0, 0, 1), V(1, 0, 0), 90, V(0, -1, 0)},
        {V(0, 0, 1), V(0, 1, 0), 90, V(1, 0, 0)},
        {V(0, 1, 0), V(0, 0, 1), -90, V(1, 0, 0)},
        {V(2, 0, 0), V(1, 0, 0), 37, V(2, 0, 0)}, // along the axis: unchanged
        {V(0, 0, 1), V(1, 0, 0), 30, V(0, -0.5f, 0.8660254f)},
    };
    for (const auto& c : cases) {
        const V r = MathStuff::rotateAboutAxis(c.v, c.axis, c.degrees);
        EXPECT_NEAR(r.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-6f);
        EXPECT_NEAR(r.z, c.expected.z, 1e-6f);
    }
    EXPECT_FLOAT_EQ(MathStuff::asinDegrees(0.5f), 30.0f);
    // An input just above 1 gives 90 degrees instead of NaN.
    EXPECT_FLOAT_EQ(MathStuff::asinDegrees(1.0000001f), 90.0f); // no NaN past the limit
}

} // namespace
