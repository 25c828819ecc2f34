/*
 * Tests Orientation::getTransformation. The matrices are filled with 9 beforehand to show that
 * every element is overwritten. The default orientation gives the identity. Otherwise the columns
 * hold the scaled local x axis, up and direction, followed by the position.
 */
#include "MathStuff/Orientation.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Matrix = MathStuff::Matrix4x4<float>;
using Orientation = MathStuff::Orientation<float>;
using V = MathStuff::Vector3<float>;

Matrix filledWith(float value) {
    Matrix m;
    m.elements.fill(value);
    return m;
}

TEST(OrientationTest, DefaultGivesIdentity) {
    Matrix m = filledWith(9);
    Orientation().getTransformation(m);
    EXPECT_EQ(m, Matrix());
    const std::array<float, 16> identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(m.elements, identity);
}

TEST(OrientationTest, ColumnsAreScaledAxesThenPosition) {
    // Facing +x with y up: the local x axis, up x direction, points along -z.
    Orientation o;
    o.position = V(5, 6, 7);
    o.direction = V(1, 0, 0);
    o.up = V(0, 1, 0);
    o.scale = V(2, 3, 4);

    Matrix m = filledWith(9);
    o.getTransformation(m);
    // Column-major: column 0 is cross(up, direction) = (0, 0, -1) times 2; column 1 is up times 3;
    // column 2 is direction times 4; column 3 is the position with 1.
    const std::array<float, 16> expected{0, 0, -2, 0, 0, 3, 0, 0, 4, 0, 0, 0, 5, 6, 7, 1};
    EXPECT_EQ(m.elements, expected);
    EXPECT_EQ(m.at(2, 0), -2.0f); // row 2 of column 0
    EXPECT_EQ(m.at(0, 3), 5.0f);
}

} // namespace
