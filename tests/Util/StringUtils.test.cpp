/*
 * Tests splitString, words, trim and replaceAll through tables of inputs and expected results.
 * splitString appends pieces to the caller's vector and returns the vector's new size. Its flags
 * choose whether empty pieces are kept and whether each piece is trimmed, and a piece that trims
 * to nothing counts as empty. words splits at runs of whitespace, trim strips a set of characters
 * from both ends, and replaceAll puts one value in place of every placeholder.
 */
#include "Util/StringUtils.h"

#include <gtest/gtest.h>

namespace {

using Pieces = std::vector<std::string>;

struct SplitCase {
    std::string text;
    std::string separator;
    bool keepEmpty;
    bool trim;
    Pieces expected;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" at \"" << c.separator << '"';
}

class SplitStringTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitStringTest, CutsTextIntoPieces) {
    const SplitCase& c = GetParam();
    Pieces out;
    // The count matches the expected size only because out starts empty; it is the total size of
    // out, as the appending test shows.
    EXPECT_EQ(Util::splitString(c.text, c.separator, out, c.keepEmpty, c.trim),
              static_cast<int>(c.expected.size()));
    EXPECT_EQ(out, c.expected);
}

// An empty text gives no piece, or one empty piece when empties are kept. A trailing separator
// leaves an empty last piece. With trimming, "a, ,b" has an empty middle piece that keepEmpty
// decides on. A separator of several characters is matched whole, and an empty separator leaves
// the text in one piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitStringTest,
    ::testing::Values(SplitCase{"a,,b", ",", false, true, {"a", "b"}},
                      SplitCase{"a,,b", ",", true, true, {"a", "", "b"}},
                      SplitCase{"a,", ",", true, true, {"a", ""}},
                      SplitCase{"a,", ",", false, true, {"a"}}, SplitCase{"", ",", false, true, {}},
                      SplitCase{"", ",", true, true, {""}},
                      SplitCase{" a , b ", ",", false, true, {"a", "b"}},
                      SplitCase{" a , b ", ",", false, false, {" a ", " b "}},
                      SplitCase{"a, ,b", ",", false, true, {"a", "b"}},
                      SplitCase{"a, ,b", ",", true, true, {"a", "", "b"}},
                      SplitCase{"k==v==w", "==", true, true, {"k", "v", "w"}},
                      SplitCase{"k==", "==", true, true, {"k", ""}},
                      SplitCase{"::A::::B::", "::", true, false, {"", "A", "", "B", ""}},
                      SplitCase{"abc", "", true, false, {"abc"}}));

TEST(SplitString, AppendsToWhatIsAlreadyThere) {
    Pieces out{"x"};
    // out already holds x, and an empty text adds nothing, so the count is 1; y and z then make it
    // 3.
    EXPECT_EQ(Util::splitString("", ",", out, false, true), 1);
    EXPECT_EQ(Util::splitString("y,z", ",", out, false, true), 3);
    EXPECT_EQ(out, (Pieces{"x", "y", "z"}));
}

TEST(Words, AreTheRunsBetweenWhitespace) {
    // Spaces, tabs, carriage returns and newlines all separate words, while a comma stays inside a
    // word.
    const struct {
        const char* text;
        Pieces expected;
    } cases[] = {
        {"gear wheel", {"gear", "wheel"}},
        {" \t0,1 \r\n 2,3\t", {"0,1", "2,3"}},
        {"one", {"one"}},
        {" \t\r\n", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::words(c.text), c.expected) << c.text;
    }
}

TEST(Trim, RemovesTheGivenCharactersAtBothEnds) {
    EXPECT_EQ(Util::trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Util::trim(" \t\r\n"), "");
    EXPECT_EQ(Util::trim(""), "");
    // A second argument replaces the default whitespace set with its own characters.
    EXPECT_EQ(Util::trim("xxaxbxx", "x"), "axb");
}

// Every placeholder goes, a value that holds the placeholder is not searched again, and an
// empty placeholder changes nothing.
TEST(ReplaceAll, ReplacesEveryPlaceholderOnce) {
    // Replacing [L][L] with [L][L] gives four [L], because the search goes on after each inserted
    // value.
    const struct {
        const char* text;
        const char* placeholder;
        const char* value;
        const char* expected;
    } cases[] = {
        {"Level [L], yes [L]", "[L]", "3", "Level 3, yes 3"},
        {"[L][L]", "[L]", "[L][L]", "[L][L][L][L]"},
        {"no placeholder", "[L]", "3", "no placeholder"},
        {"text", "", "x", "text"},
        {"[L]", "[L]", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::replaceAll(c.text, c.placeholder, c.value), c.expected) << c.text;
    }
}

} // namespace
