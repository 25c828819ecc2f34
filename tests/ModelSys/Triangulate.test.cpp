/*
 * Checks ModelSys::triangulate on a unit square lying in each of the three planes: a
 * counter-clockwise outline is appended after what the output already holds, one triangle at a
 * time as previous corner, ear, next corner. A clockwise outline returns false and leaves the
 * output untouched.
 */
#include "ModelSys/Triangulate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using V = MathStuff::Vector3<float>;
using Points = std::vector<V>;
using ModelSys::PolyModel;

// The square's corners in one plane, counter-clockwise in that plane's coordinate pair.
struct PlaneCase {
    PolyModel::PLANE plane;
    Points square;
};

// The first ear is s0, giving (s3, s0, s1); the remaining triangle is (s1, s2, s3). The leading
// V(9,9,9) shows that results are appended, not written over.
TEST(TriangulateTest, AppendsPreviousEarNextForEachTriangle) {
    const std::vector<PlaneCase> cases = {
        {PolyModel::XY, {V(0, 0, 1), V(1, 0, 1), V(1, 1, 1), V(0, 1, 1)}},
        {PolyModel::ZY, {V(1, 0, 0), V(1, 0, 1), V(1, 1, 1), V(1, 1, 0)}},
        {PolyModel::XZ, {V(0, 1, 0), V(1, 1, 0), V(1, 1, 1), V(0, 1, 1)}},
    };
    for (const auto& c : cases) {
        const Points& s = c.square;
        Points out = {V(9, 9, 9)};
        EXPECT_TRUE(ModelSys::triangulate(c.plane, s, out)) << c.plane;
        EXPECT_EQ(out, (Points{V(9, 9, 9), s[3], s[0], s[1], s[1], s[2], s[3]})) << c.plane;
    }
}

TEST(TriangulateTest, FailureLeavesTheResultAlone) {
    // The same square walked the other way in XY, so its signed area is negative.
    const Points clockwise = {V(0, 0, 0), V(0, 1, 0), V(1, 1, 0), V(1, 0, 0)};
    Points out = {V(9, 9, 9)};
    EXPECT_FALSE(ModelSys::triangulate(PolyModel::XY, clockwise, out));
    EXPECT_EQ(out, Points{V(9, 9, 9)});
}

} // namespace
