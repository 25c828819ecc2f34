/*
 * Tests strToNum, which reads a number from the front of a text in a given base and throws
 * ConversionError holding the text when nothing can be read. It also tests numToStr, which writes
 * a number with its base prefix and zero fill.
 */
#include "Util/StrToNum.h"

#include <gtest/gtest.h>

namespace {

TEST(StrToNum, ReadsTheFrontOfTheText) {
    EXPECT_EQ(Util::strToNum<int>("12abc", 10), 12);
    EXPECT_EQ(Util::strToNum<int>("  -7", 10), -7);
    EXPECT_EQ(Util::strToNum<int>("17", 8), 15);
    EXPECT_EQ(Util::strToNum<int>("ff", 16), 255);
    EXPECT_EQ(Util::strToNum<int>("0x1A", 16), 26);
    // In base 10 the reading stops at the x and gives 0, while base 0 takes the base from the
    // prefix: 0x means hexadecimal and a leading 0 means octal, so 017 is 15.
    EXPECT_EQ(Util::strToNum<int>("0x1A", 10), 0);
    EXPECT_EQ(Util::strToNum<int>("0x1A", 0), 26);
    EXPECT_EQ(Util::strToNum<int>("017", 0), 15);
    EXPECT_EQ(Util::strToNum<int>("17", 0), 17);
    EXPECT_EQ(Util::strToNum<unsigned long>("FFFFFFFF", 16), 0xFFFFFFFFul);
    // The float reading ignores the base: 1.5e2 is read as a decimal 150 even though base 16 is
    // passed.
    EXPECT_FLOAT_EQ(Util::strToNum<float>("1.5e2x", 16), 150.0f);
    EXPECT_DOUBLE_EQ(Util::strToNum<double>("-0.25", 10), -0.25);
}

TEST(StrToNum, TextWithoutANumberThrowsWithTheText) {
    // 99999999999 does not fit an int and throws, just like text with no digits at all.
    for (const std::string text : {"", "abc", "  ", "x12", "99999999999"}) {
        try {
            Util::strToNum<int>(text, 10);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const Util::ConversionError& error) {
            EXPECT_EQ(std::string(error.what()), "Cant convert String to Num:" + text);
        }
    }
    EXPECT_THROW(Util::strToNum<float>("-", 10), Util::ConversionError);
}

TEST(NumToStr, WritesWithBaseShownAndZeroFill) {
    EXPECT_EQ(Util::numToStr<int>(42, 10, 0), "42");
    EXPECT_EQ(Util::numToStr<int>(42, 10, 5), "00042");
    EXPECT_EQ(Util::numToStr<int>(255, 16, 0), "0xff");
    // The fill width counts the prefix, so six characters are 000 plus 0xff.
    EXPECT_EQ(Util::numToStr<int>(255, 16, 6), "000xff");
    EXPECT_EQ(Util::numToStr<unsigned int>(8, 8, 0), "010");
    EXPECT_EQ(Util::numToStr<unsigned long>(7, 2, 0), "7");
    EXPECT_EQ(Util::numToStr<int>(-3, 10, 4), "00-3");
}

} // namespace
