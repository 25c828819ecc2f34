#include "GameCore/Spatial.h"

#include <gtest/gtest.h>

namespace {

using V = MathStuff::Vector3<float>;

// Holders move an object through the reference; both overloads see the same orientation.
TEST(SpatialTest, MovesThroughTheReturnedReference) {
    GameHelper::Spatial spatial;
    const GameHelper::Spatial& view = spatial;
    EXPECT_EQ(view.getOrientation().direction, V(0, 0, 1));
    EXPECT_EQ(view.getOrientation().up, V(0, 1, 0));
    EXPECT_EQ(view.getOrientation().scale, V(1, 1, 1));

    spatial.getOrientation().position = V(1, 2, 3);
    EXPECT_EQ(view.getOrientation().position, V(1, 2, 3));
    EXPECT_EQ(&view.getOrientation(), &spatial.getOrientation());
}

} // namespace
