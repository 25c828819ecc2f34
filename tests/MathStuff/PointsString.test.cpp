/*
 * Tests two readers that turn comma-separated tokens into points. With two numbers, PointsStringXY
 * fills x and y and PointsStringZY fills z and y; the remaining coordinate takes the reader's
 * default. Three numbers give x, y, z in both readers, and any other count gives the zero vector.
 * parse splits text at whitespace and either replaces or appends to the list.
 */
#include "MathStuff/PointsStringXY.h"
#include "MathStuff/PointsStringZY.h"
#include "Util/ConversionError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using V = MathStuff::Vector3<float>;
using Points = std::vector<V>;

// A default distinct from every value in the tokens shows exactly which coordinate it fills.
constexpr float DEFAULT = 7;

struct TokenCase {
    std::string token;
    V xy; // result of PointsStringXY(DEFAULT)
    V zy; // result of PointsStringZY(DEFAULT)
};

// Prints each case as its quoted token, so gtest names a failing case readably.
void PrintTo(const TokenCase& c, std::ostream* os) {
    *os << '"' << c.token << '"';
}

class StringToPointTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(StringToPointTest, ReadsOnePoint) {
    const TokenCase& c = GetParam();
    EXPECT_EQ(MathStuff::PointsStringXY(DEFAULT).stringToPoint(c.token), c.xy);
    EXPECT_EQ(MathStuff::PointsStringZY(DEFAULT).stringToPoint(c.token), c.zy);
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, StringToPointTest,
    ::testing::Values(TokenCase{"1.5,2", V(1.5f, 2, DEFAULT), V(DEFAULT, 2, 1.5f)},
                      TokenCase{" 4 ,\t5\r\n", V(4, 5, DEFAULT), V(DEFAULT, 5, 4)},
                      TokenCase{"1,,2", V(1, 2, DEFAULT), V(DEFAULT, 2, 1)},
                      TokenCase{"1,2,3", V(1, 2, 3), V(1, 2, 3)},
                      TokenCase{"-1e2,0.25,+3", V(-100, 0.25f, 3), V(-100, 0.25f, 3)},
                      TokenCase{"8", V(), V()}, TokenCase{"1,2,3,4", V(), V()},
                      TokenCase{"", V(), V()}, TokenCase{" , ,", V(), V()}));

TEST(PointsStringTest, NonNumericPartThrows) {
    const MathStuff::PointsStringXY reader(0);
    // A part that is not a number throws instead of reading as zero.
    EXPECT_THROW(reader.stringToPoint("1,x"), Util::ConversionError);
}

TEST(PointsStringTest, SetDefaultChangesTheMissingCoordinate) {
    MathStuff::PointsStringZY reader(0);
    reader.setDefault(-3);
    EXPECT_EQ(reader.stringToPoint("1,2"), V(-3, 2, 1));
}

struct ParseCase {
    std::string name;
    std::string text;
    bool append;
    // Every case starts from a list holding (9, 9, 9); appending keeps it, and replacing drops it.
    Points expected; // starting from {(9, 9, 9)}
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, FillsPoints) {
    const ParseCase& c = GetParam();
    Points points{V(9, 9, 9)};
    EXPECT_TRUE(MathStuff::PointsStringXY(DEFAULT).parse(c.text, points, c.append));
    EXPECT_EQ(points, c.expected);
}

// Mixes spaces, tabs, CRLF and a blank line, and its points have two, three and two numbers.
const std::string LIST = " \t1,2  3,4,5\r\n\n6,7 ";

INSTANTIATE_TEST_SUITE_P(
    Lists, ParseTest,
    ::testing::Values(
        ParseCase{"EmptyReplaces", "", false, {}},
        ParseCase{"EmptyAppends", "", true, {V(9, 9, 9)}},
        ParseCase{"BlanksOnly", " \t\r\n", false, {}},
        ParseCase{"ListReplaces", LIST, false, {V(1, 2, DEFAULT), V(3, 4, 5), V(6, 7, DEFAULT)}},
        ParseCase{"ListAppends",
                  LIST,
                  true,
                  {V(9, 9, 9), V(1, 2, DEFAULT), V(3, 4, 5), V(6, 7, DEFAULT)}}),
    [](const auto& info) { return info.param.name; });

// parse goes through the virtual stringToPoint, so a derived reader changes lists too.
TEST(PointsStringTest, ParseUsesOverriddenStringToPoint) {
    struct Doubling : MathStuff::PointsStringXY {
        Doubling() : PointsStringXY(0) {}
        V stringToPoint(const std::string& token) const override {
            return PointsStringXY::stringToPoint(token) * 2;
        }
    };
    Points points;
    Doubling().parse("1,2 3,4,5", points, false);
    // With default 0, "1,2" reads as (1, 2, 0) and is doubled to (2, 4, 0).
    EXPECT_EQ(points, (Points{V(2, 4, 0), V(6, 8, 10)}));
}

} // namespace
