/*
 * Tests for GameHelper::GHUtil reading a frame of reference and colours from configuration keys
 * placed in CFG's default overrides. The orientation is read from the key "<prefix>_XYZ_FACE_UP"
 * as points separated by whitespace, and colours as hexadecimal RGBA strings. The death tests
 * check that a missing key, or any count of points other than three, ends the process with code 1
 * and a message naming the key.
 */
#include "GameCore/GHUtil.h"

#include "CFG/CFG.h"
#include "Util/ConversionError.h"

#include <gtest/gtest.h>

namespace {

using V = MathStuff::Vector3<float>;

TEST(GHUtilTest, ReadsPositionFacingAndUp) {
    // The key name is built from the prefix "CAMERA" passed to getOrientationFromCfg; spaces and a
    // tab both separate the points.
    ASSERT_TRUE(CFG::getDefaultOverrides()->add("CAMERA_XYZ_FACE_UP", "0,5,10  0,0,-1\t0,1"));
    const GameHelper::FrameOfReference frame = GameHelper::GHUtil::getOrientationFromCfg("CAMERA");
    EXPECT_EQ(frame.position, V(0, 5, 10));
    EXPECT_EQ(frame.direction, V(0, 0, -1));
    EXPECT_EQ(frame.up, V(0, 1, 0)); // a two-number point lies in the XY plane at z = 0
    // Scale is not in the configuration and is expected to come out as 1,1,1.
    EXPECT_EQ(frame.scale, V(1, 1, 1));
}

TEST(GHUtilTest, ColoursAreRedGreenBlueAlphaInHexadecimal) {
    CFG::Info* keys = CFG::getDefaultOverrides();
    keys->add("HALF_RED", "FF000080");
    keys->add("SHORT", "FF");
    keys->add("NOT_A_COLOUR", "sky");
    EXPECT_EQ(GameHelper::GHUtil::getColorFromCfg("HALF_RED"), Util::RGBA(255, 0, 0, 128));
    // A value of only two digits is expected to give opaque black rather than throw.
    EXPECT_EQ(GameHelper::GHUtil::getColorFromCfg("SHORT"), Util::RGBA(0, 0, 0, 255));
    // Letters that are not hexadecimal throw ConversionError, unlike the short value above.
    EXPECT_THROW(GameHelper::GHUtil::getColorFromCfg("NOT_A_COLOUR"), Util::ConversionError);
}

struct BadCase {
    const char* name;
    const char* value; // nullptr: the key is missing
};

class GHUtilDeathTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(GHUtilDeathTest, StopsUnlessThereAreExactlyThreePoints) {
    if (GetParam().value != nullptr) {
        ASSERT_TRUE(CFG::getDefaultOverrides()->add("CANNON_XYZ_FACE_UP", GetParam().value));
    }
    // The regular expression wants the key, its value and the message on one line of the process's
    // error output.
    EXPECT_EXIT(GameHelper::GHUtil::getOrientationFromCfg("CANNON"), ::testing::ExitedWithCode(1),
                ": CANNON_XYZ_FACE_UP == [^\n]*: not three points x,y,z \\(position, direction, "
                "up\\)\n");
}

INSTANTIATE_TEST_SUITE_P(Values, GHUtilDeathTest,
                         ::testing::Values(BadCase{"Missing", nullptr},
                                           BadCase{"TwoPoints", "0,0,0 0,0,1"},
                                           BadCase{"FourPoints", "0,0,0 0,0,1 0,1,0 1,1,1"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
