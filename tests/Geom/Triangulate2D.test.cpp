/*
 * Tests ear-cutting triangulation of 2D outlines with Geom::Triangulate2D. It checks the triangle
 * order for squares, that outlines wound against the requested direction are rejected, and the
 * edge cases of too few points, collinear points and NaN. Concave outlines are checked by adding
 * up signed triangle areas. triangulateZY and triangulateXZ are checked for reading their own
 * coordinate pairs, and isAnEar for its bounds. The parametrised test seeds the output with a
 * stale triangle: a success must append after it and a failure must empty the output.
 */
#include "Geom/Triangulate2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace MathStuff {
// Found by argument lookup, so failures show the indices.
void PrintTo(const TriIndex& t, std::ostream* os) {
    *os << '(' << t.a << ", " << t.b << ", " << t.c << ')';
}
} // namespace MathStuff

namespace {

using V = MathStuff::Vector3<float>;
using MathStuff::TriIndex;
using Outline = std::vector<V>;
using Tris = std::vector<TriIndex>;

const Outline CCW_SQUARE = {V(0, 0, 0), V(1, 0, 0), V(1, 1, 0), V(0, 1, 0)};
// These are the same corners as CCW_SQUARE, walked the other way from corner 0.
const Outline CW_SQUARE = {V(0, 0, 0), V(0, 1, 0), V(1, 1, 0), V(1, 0, 0)};

struct Case {
    std::string name;
    Outline outline;
    bool counterClockwise;
    bool ok;
    Tris expected;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class TriangulateXYTest : public ::testing::TestWithParam<Case> {};

TEST_P(TriangulateXYTest, CutsEarsInOrder) {
    const Case& c = GetParam();
    // Stale content shows whether a failure empties the result and a success appends.
    Tris out = {TriIndex(9, 9, 9)};
    // Success keeps the stale (9, 9, 9) followed by the new triangles. Failure leaves nothing.
    Tris expected = c.ok ? Tris{TriIndex(9, 9, 9)} : Tris{};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());

    Geom::Triangulate2D triangulator;
    EXPECT_EQ(triangulator.triangulateXY(c.outline, c.counterClockwise, out), c.ok);
    EXPECT_EQ(out, expected);
}

const float NaN = std::numeric_limits<float>::quiet_NaN();

// Triangles are written as (previous, corner, next). The CCW square first cuts corner 0 as (3, 0,
// 1), and the rest is (1, 2, 3). Three collinear points still give one zero-area triangle. Fewer
// than three points succeed with nothing added, and a NaN coordinate fails.
INSTANTIATE_TEST_SUITE_P(
    Outlines, TriangulateXYTest,
    ::testing::Values(
        Case{"CounterClockwiseSquare", CCW_SQUARE, true, true, {{3, 0, 1}, {1, 2, 3}}},
        Case{"ClockwiseSquareAskedCounterClockwise", CW_SQUARE, true, false, {}},
        Case{"CounterClockwiseSquareAskedClockwise", CCW_SQUARE, false, false, {}},
        // Walking backwards, previous and next swap roles.
        Case{"ClockwiseSquareAskedClockwise", CW_SQUARE, false, true, {{1, 0, 3}, {3, 2, 1}}},
        Case{"CollinearPointsAreOneDegenerateEar",
             {V(0, 0, 0), V(1, 0, 0), V(2, 0, 0)},
             true,
             true,
             {{2, 0, 1}}},
        Case{"TooFewPoints", {V(0, 0, 0), V(1, 0, 0)}, true, true, {}},
        Case{"NoPoints", {}, true, true, {}},
        Case{"NotANumber", {V(0, 0, 0), V(NaN, 0, 0), V(1, 1, 0), V(0, 1, 0)}, true, false, {}}),
    [](const auto& info) { return info.param.name; });

// Gives twice the signed area of triangle p, c, n in x and y, positive when counter-clockwise. For
// (0,0), (1,0), (1,1) it is 1·1 - 0·1 = 1, an area of 0.5.
float cross(const V& p, const V& c, const V& n) {
    return (c.x - p.x) * (n.y - p.y) - (c.y - p.y) * (n.x - p.x);
}

// A concave outline: an arrow whose notch makes the first corners fail the ear test.
TEST(Triangulate2DTest, ConcaveOutlineIsCoveredByCounterClockwiseTriangles) {
    // By the shoelace formula the arrow has area (0 - 4 + 16 + 0) / 2 = 6. The L shape is a 3 x 1
    // strip plus a 1 x 2 upright, so 5.
    const Outline arrow = {V(0, 0, 0), V(2, 1, 0), V(4, 0, 0), V(2, 4, 0)};
    const Outline lShape = {V(0, 0, 0), V(3, 0, 0), V(3, 1, 0), V(1, 1, 0), V(1, 3, 0), V(0, 3, 0)};
    for (const auto& [outline, area] :
         std::vector<std::pair<Outline, float>>{{arrow, 6.0f}, {lShape, 5.0f}}) {
        Tris out;
        Geom::Triangulate2D triangulator;
        ASSERT_TRUE(triangulator.triangulateXY(outline, true, out));
        // A simple outline of n corners gives n - 2 triangles.
        ASSERT_EQ(out.size(), outline.size() - 2);
        float sum = 0;
        for (const auto& t : out) {
            const float twice = cross(outline[t.a], outline[t.b], outline[t.c]);
            EXPECT_GT(twice, 0) << "triangle (" << t.a << ", " << t.b << ", " << t.c << ")";
            sum += twice / 2;
        }
        // All triangles are counter-clockwise, and their areas add up to the outline's area.
        EXPECT_FLOAT_EQ(sum, area);
    }
}

// Each plane walks its own coordinate pair: a square counter-clockwise in that pair
// triangulates, the same square reversed does not.
TEST(Triangulate2DTest, EachPlaneReadsItsOwnCoordinatePair) {
    using Call = bool (Geom::Triangulate2D::*)(const Outline&, bool, Tris&);
    struct Plane {
        const char* name;
        Call call;
        // Places the square's (x, y) into this plane's coordinate pair, with 5 in the coordinate
        // the plane ignores.
        std::function<V(float, float)> point; // (a1, a2) -> point
    };
    const std::vector<Plane> planes = {
        {"XY", &Geom::Triangulate2D::triangulateXY, [](float a, float b) { return V(a, b, 5); }},
        {"ZY", &Geom::Triangulate2D::triangulateZY, [](float a, float b) { return V(5, b, a); }},
        {"XZ", &Geom::Triangulate2D::triangulateXZ, [](float a, float b) { return V(a, 5, b); }},
    };
    for (const auto& plane : planes) {
        Outline square;
        for (const auto& p : CCW_SQUARE) {
            square.push_back(plane.point(p.x, p.y));
        }
        const Outline reversed(square.rbegin(), square.rend());
        Geom::Triangulate2D triangulator;
        Tris out;
        EXPECT_TRUE((triangulator.*plane.call)(square, true, out)) << plane.name;
        EXPECT_EQ(out, (Tris{{3, 0, 1}, {1, 2, 3}})) << plane.name;
        // The reversed square winds clockwise in the plane's pair, so asking for counter-clockwise
        // fails.
        EXPECT_FALSE((triangulator.*plane.call)(reversed, true, out)) << plane.name;
    }
}

TEST(Triangulate2DTest, IsAnEarRejectsPositionsOutsideTheList) {
    Geom::Triangulate2D triangulator;
    // The ring 0 to 3 is padded with 3 in front and 0 behind, so every real position has both
    // neighbours. Position 1 is corner 0, with neighbours 3 and 1.
    const std::vector<int> list = {3, 0, 1, 2, 3, 0};
    EXPECT_TRUE(triangulator.isAnEar(1, CCW_SQUARE, list));
    EXPECT_FALSE(triangulator.isAnEar(0, CCW_SQUARE, list));
    // The end positions 0 and 5 lack a neighbour on one side, so they are rejected.
    EXPECT_FALSE(triangulator.isAnEar(5, CCW_SQUARE, list));
    // Index 7 is beyond the four points of the outline, so the corner is rejected.
    EXPECT_FALSE(triangulator.isAnEar(1, CCW_SQUARE, {7, 0, 1, 2, 3, 0}));
}

} // namespace
