/*
 * Checks the small numeric templates of Util by their results on chosen inputs. It covers which
 * argument MIN and MAX return on a tie, and ABS on signed, floating and unsigned values. It also
 * covers CLAMP and the wrap helpers at their bounds, and how PERCENT_OF truncates for integers.
 */
#include "Util/NumHelpers.h"

#include <gtest/gtest.h>

namespace {

// Orders by key only, so a tie shows which argument came back.
struct Tagged {
    int key;
    char tag;
    bool operator<(const Tagged& o) const { return key < o.key; }
    bool operator>(const Tagged& o) const { return key > o.key; }
};

// Equal keys with tags 'a' and 'b' show that both MIN and MAX return their second argument when
// neither key wins.
TEST(NumHelpersTest, MinAndMaxGiveTheSecondArgumentOnATie) {
    EXPECT_EQ(Util::MIN(Tagged{1, 'a'}, Tagged{1, 'b'}).tag, 'b');
    EXPECT_EQ(Util::MAX(Tagged{1, 'a'}, Tagged{1, 'b'}).tag, 'b');
    EXPECT_EQ(Util::MIN(Tagged{1, 'a'}, Tagged{2, 'b'}).tag, 'a');
    EXPECT_EQ(Util::MAX(Tagged{1, 'a'}, Tagged{2, 'b'}).tag, 'b');
    EXPECT_EQ(Util::MIN(Tagged{2, 'a'}, Tagged{1, 'b'}).tag, 'b');
    EXPECT_EQ(Util::MAX(Tagged{2, 'a'}, Tagged{1, 'b'}).tag, 'a');
}

TEST(NumHelpersTest, Abs) {
    EXPECT_EQ(Util::ABS(-3), 3);
    EXPECT_EQ(Util::ABS(3), 3);
    EXPECT_EQ(Util::ABS(0), 0);
    EXPECT_EQ(Util::ABS(-2.5), 2.5);
    EXPECT_EQ(Util::ABS(7u), 7u);
}

TEST(NumHelpersTest, ClampAndWrap) {
    EXPECT_EQ(Util::CLAMP(-1, 0, 10), 0);
    EXPECT_EQ(Util::CLAMP(11, 0, 10), 10);
    EXPECT_EQ(Util::CLAMP(0, 0, 10), 0);
    EXPECT_EQ(Util::CLAMP(10, 0, 10), 10);
    EXPECT_EQ(Util::CLAMP(5, 0, 10), 5);

    // A value above the top wraps to the bottom (4 in 1..3 gives 1), one below the bottom wraps to
    // the top (0 gives 3), and the bounds themselves stay.
    EXPECT_EQ(Util::WRAP_INC(4, 1, 3), 1);
    EXPECT_EQ(Util::WRAP_INC(3, 1, 3), 3);
    EXPECT_EQ(Util::WRAP_DEC(0, 1, 3), 3);
    EXPECT_EQ(Util::WRAP_DEC(1, 1, 3), 1);
}

TEST(NumHelpersTest, PercentOfTruncatesForIntegers) {
    EXPECT_EQ(Util::PERCENT_OF(50, 200), 100);
    // The first argument is the percentage: 33 percent of 10 is 3.3, kept as 3, and -50 percent of
    // 3 is -1.5, cut towards zero to -1 rather than floored to -2.
    EXPECT_EQ(Util::PERCENT_OF(33, 10), 3);
    EXPECT_EQ(Util::PERCENT_OF(-50, 3), -1);
    EXPECT_EQ(Util::PERCENT_OF(150, 4), 6);
    EXPECT_FLOAT_EQ(Util::PERCENT_OF(50.0f, 3.0f), 1.5f);
}

} // namespace
