#include "ModelSys/PolyModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

namespace {

using V = MathStuff::Vector3<float>;
using Points = std::vector<V>;
using ModelSys::PolyModel;

constexpr float PI = std::numbers::pi_v<float>;

// The coordinate pair a plane's outlines are walked in.
float a1(PolyModel::PLANE plane, const V& v) {
    return plane == PolyModel::ZY ? v.z : v.x;
}

float a2(PolyModel::PLANE plane, const V& v) {
    return plane == PolyModel::XZ ? v.z : v.y;
}

// Signed area of one triangle in the plane; positive when counter-clockwise.
float area(PolyModel::PLANE plane, const V& p, const V& c, const V& n) {
    return ((a1(plane, c) - a1(plane, p)) * (a2(plane, n) - a2(plane, p)) -
            (a2(plane, c) - a2(plane, p)) * (a1(plane, n) - a1(plane, p))) /
           2;
}

struct CircleCase {
    PolyModel::PLANE plane;
    float radius;
    int numSegs;
    float segRatio;
    float expectedArea; // as a fraction of the whole disc
    bool upperHalf;     // every point has a2 >= 0
};

void PrintTo(const CircleCase& c, std::ostream* os) {
    *os << "plane " << c.plane << " r " << c.radius << " segs " << c.numSegs << " ratio "
        << c.segRatio;
}

class CirclePartTest : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CirclePartTest, FillsItsDiscOrSector) {
    const CircleCase& c = GetParam();
    const PolyModel::CirclePart part("c", c.plane, V(7, 7, 7), "", c.radius, c.numSegs, c.segRatio);
    Points out;
    part.getPoints(out);
    ASSERT_EQ(out.size() % 3, 0u);
    ASSERT_FALSE(out.empty());

    float sum = 0;
    for (std::size_t i = 0; i < out.size(); i += 3) {
        const float a = area(c.plane, out[i], out[i + 1], out[i + 2]);
        EXPECT_GE(a, 0) << "triangle " << i / 3;
        sum += a;
    }
    const float full = PI * c.radius * c.radius;
    EXPECT_NEAR(sum, c.expectedArea * full, 0.01f * full);

    for (const V& v : out) {
        // Points stay in the plane through the part's origin; the offset is not applied.
        const float off = c.plane == PolyModel::XY ? v.z : (c.plane == PolyModel::ZY ? v.x : v.y);
        EXPECT_EQ(off, 0);
        EXPECT_LE(std::hypot(a1(c.plane, v), a2(c.plane, v)), c.radius * 1.0001f);
        if (c.upperHalf) {
            EXPECT_GE(a2(c.plane, v), -1e-5f * c.radius);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Circles, CirclePartTest,
    ::testing::Values(CircleCase{PolyModel::XY, 2, 64, 1, 1, false},
                      CircleCase{PolyModel::ZY, 2, 64, 1, 1, false},
                      CircleCase{PolyModel::XZ, 2, 64, 1, 1, false},
                      CircleCase{PolyModel::XY, 3, 64, 0.5f, 0.5f, true},
                      CircleCase{PolyModel::ZY, 3, 64, 0.5f, 0.5f, true},
                      CircleCase{PolyModel::XZ, 1, 16, 0.25f, 0.25f, true},
                      // A sector past half a turn makes the centre a reflex corner.
                      CircleCase{PolyModel::XY, 1, 48, 0.75f, 0.75f, false},
                      // No ratio, or more than a full turn, is the whole disc.
                      CircleCase{PolyModel::XY, 1, 64, 0, 1, false},
                      CircleCase{PolyModel::ZY, 1, 64, 2.5f, 1, false},
                      // An absurd number of segments is capped, not followed.
                      CircleCase{PolyModel::XY, 1, 1000000000, 1, 1, false}));

TEST(CirclePartTest, TooFewSegmentsOrNoRadiusGiveNothing) {
    const struct {
        float radius;
        int numSegs;
        float segRatio;
    } cases[] = {{1, 0, 1}, {1, -5, 1}, {1, 2, 1}, {0, 16, 1}, {NAN, 16, 1}};
    for (const auto& c : cases) {
        const PolyModel::CirclePart part("c", PolyModel::XY, V(), "", c.radius, c.numSegs,
                                         c.segRatio);
        Points out = {V(9, 9, 9)};
        part.getPoints(out);
        EXPECT_TRUE(out.empty()) << "r " << c.radius << " segs " << c.numSegs;
    }
}

TEST(PolyModelPartTest, OutlinePartsTriangulateOrComeOutEmpty) {
    const Points ccw = {V(0, 0, 0), V(1, 0, 0), V(1, 1, 0), V(0, 1, 0)};
    const Points cw(ccw.rbegin(), ccw.rend());
    const Points expected = {ccw[3], ccw[0], ccw[1], ccw[1], ccw[2], ccw[3]};

    Points out = {V(9, 9, 9)};
    PolyModel::PolygonPart("p", PolyModel::XY, V(), "", ccw).getPoints(out);
    EXPECT_EQ(out, expected);
    PolyModel::PolygonPart("p", PolyModel::XY, V(), "", cw).getPoints(out);
    EXPECT_TRUE(out.empty());

    // An open polyline is filled as if it were closed.
    const Points open = {V(0, 0, 0), V(1, 0, 0), V(1, 1, 0)};
    PolyModel::PolylinePart("l", PolyModel::XY, V(), "", open).getPoints(out);
    EXPECT_EQ(out, (Points{open[2], open[0], open[1]}));
}

} // namespace
