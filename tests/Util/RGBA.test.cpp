/*
 * Tests RGBA::lerpTo, which moves each channel of a colour a fraction t of the way towards a
 * target. The parameterised suite sets all four channels to one value, so a single expected number
 * covers every channel. The PrintTo overloads make gtest print colours and cases as numbers
 * instead of raw bytes.
 */
#include "Util/RGBA.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace Util {

// gtest finds this through argument-dependent lookup, so it sits in Util beside RGBA; the int
// casts print channels as numbers instead of characters.
void PrintTo(const RGBA& c, std::ostream* os) {
    *os << '(' << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a) << ')';
}

} // namespace Util

namespace {

struct LerpCase {
    unsigned char from;
    unsigned char to;
    float t;
    unsigned char expected;
};

void PrintTo(const LerpCase& c, std::ostream* os) {
    *os << int(c.from) << " to " << int(c.to) << " by " << c.t;
}

class RGBALerpTest : public ::testing::TestWithParam<LerpCase> {};

TEST_P(RGBALerpTest, EveryChannelMovesTowardsTarget) {
    const LerpCase& c = GetParam();
    Util::RGBA colour(c.from, c.from, c.from, c.from);
    colour.lerpTo(Util::RGBA(c.to, c.to, c.to, c.to), c.t);
    EXPECT_EQ(colour, Util::RGBA(c.expected, c.expected, c.expected, c.expected));
}

// 10 towards 0 by 0.25 is 7.5, kept as 7, and 0 towards 10 is 2.5, kept as 2; a NaN t leaves the
// start value, as a negative t does.
INSTANTIATE_TEST_SUITE_P(
    Cases, RGBALerpTest,
    ::testing::Values(LerpCase{10, 200, 1.0f, 200}, LerpCase{200, 10, 1.0f, 10},
                      LerpCase{10, 200, 0.0f, 10}, LerpCase{10, 0, 0.5f, 5},
                      // Halfway truncates towards zero in both directions.
                      LerpCase{0, 255, 0.5f, 127}, LerpCase{255, 0, 0.5f, 127},
                      LerpCase{0, 10, 0.25f, 2}, LerpCase{10, 0, 0.25f, 7},
                      // Out-of-range t stays within the ends.
                      LerpCase{0, 255, 2.0f, 255}, LerpCase{200, 10, 2.0f, 10},
                      LerpCase{100, 200, -1.0f, 100},
                      LerpCase{100, 200, std::numeric_limits<float>::quiet_NaN(), 100}));

TEST(RGBATest, ChannelsAreIndependent) {
    Util::RGBA colour(0, 50, 100, 200);
    colour.lerpTo(Util::RGBA(100, 50, 0, 0), 0.5f);
    // Red rises to 50, blue falls to 50, alpha halves from 200 to 100, and green, already at its
    // target, stays; a default colour is all zeros.
    EXPECT_EQ(colour, Util::RGBA(50, 50, 50, 100));
    EXPECT_EQ(Util::RGBA(), Util::RGBA(0, 0, 0, 0));
}

} // namespace
