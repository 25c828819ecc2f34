/*
 * Tests the UTF-8 helpers of Util. utf8At reads one character at a byte offset as a code point and
 * a length, and utf8Of encodes a code point back to bytes. utf8Characters and withoutLastCharacter
 * work on whole characters. repairedUtf8 and isWellFormedUtf8 deal with malformed bytes, and
 * isLetterOrDigit sorts code points of any script. Malformed input reads as NOT_A_CHARACTER with
 * length 1, so a reader moves forward one byte at a time.
 */
#include "Util/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Only the shortest form of a code point up to U+10FFFF that is no surrogate is a character;
// every other byte stands alone, so a broken sequence never swallows the byte after it.
TEST(Utf8, ReadsWellFormedCharactersAndTakesEveryOtherByteAlone) {
    // The bad cases include a lead byte with no continuation, a lone continuation byte, overlong
    // two- and three-byte forms, the three-byte form of a surrogate, a four-byte form above
    // U+10FFFF and a byte that never starts a sequence.
    const struct {
        std::string text;
        char32_t codePoint;
        std::size_t length;
    } cases[] = {
        {"A", U'A', 1},
        {"\xc3\x89x", U'\u00c9', 2},
        {"\xe2\x82\xac", U'\u20ac', 3},
        {"\xf0\x9f\x98\x80", U'\U0001f600', 4},
        {"\xc3", Util::NOT_A_CHARACTER, 1},
        {"\xc3x", Util::NOT_A_CHARACTER, 1},
        {"\x80", Util::NOT_A_CHARACTER, 1},
        {"\xc0\xaf", Util::NOT_A_CHARACTER, 1},
        {"\xe0\x80\xaf", Util::NOT_A_CHARACTER, 1},
        {"\xed\xa0\x80", Util::NOT_A_CHARACTER, 1},
        {"\xf4\x90\x80\x80", Util::NOT_A_CHARACTER, 1},
        {"\xff", Util::NOT_A_CHARACTER, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const Util::Utf8Char read = Util::utf8At(c.text, 0);
        EXPECT_EQ(read.codePoint, c.codePoint);
        EXPECT_EQ(read.length, c.length);
        // For well-formed cases, encoding the code point must give back exactly the bytes that
        // were read.
        if (c.codePoint != Util::NOT_A_CHARACTER) {
            EXPECT_EQ(Util::utf8Of(c.codePoint), c.text.substr(0, c.length));
        }
    }
    // utf8Of returns an empty string for a surrogate or a value above U+10FFFF, since neither has
    // a valid encoding.
    EXPECT_EQ(Util::utf8Of(0xD800), "");
    EXPECT_EQ(Util::utf8Of(0x110000), "");

    // The lone 0xff is dropped from the list instead of becoming a piece of its own.
    EXPECT_EQ(Util::utf8Characters("A\xc3\x89\xff\xe4\xb8\xad"),
              (std::vector<std::string>{"A", "\xc3\x89", "\xe4\xb8\xad"}));
    EXPECT_EQ(Util::withoutLastCharacter("ab\xc3\x89"), "ab");
    // The trailing 0xa9 is a stray continuation byte, so it alone is removed and the two-byte
    // character before it stays.
    EXPECT_EQ(Util::withoutLastCharacter("a\xc3\x89\xa9"), "a\xc3\x89");
    EXPECT_EQ(Util::withoutLastCharacter(""), "");
}

// Each byte that starts no well-formed character becomes one replacement, and the bytes after
// it are read afresh; well-formed text, multibyte or not, is left as it is.
TEST(Utf8, RepairReplacesEveryByteThatStartsNoCharacter) {
    const std::string bad = "\xef\xbf\xbd";
    // A truncated sequence such as e2 82 followed by x gives one replacement for each byte,
    // because after the first byte fails the next one is read afresh.
    const struct {
        std::string text;
        std::string repaired;
    } cases[] = {
        {"", ""},
        {"Start", "Start"},
        {"M\xc3\xbcller \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf",
         "M\xc3\xbcller \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf"},
        {"\xffStart", bad + "Start"},
        {"M\xfcller", "M" + bad + "ller"},
        {"\xc0|\xf5|\xf8|\xfc|\xfe|\xff",
         bad + "|" + bad + "|" + bad + "|" + bad + "|" + bad + "|" + bad},
        {"a\xc3", "a" + bad},
        {"\xe2\x82x", bad + bad + "x"},
        {"\xf0\x9f\x98", bad + bad + bad},
        {"\xc3\xc3\xbc", bad + "\xc3\xbc"},
        {"\x80\xbf", bad + bad},
        {"\xc0\x80", bad + bad},
        {"\xc1\xbf", bad + bad},
        {"\xe0\x80\x80", bad + bad + bad},
        {"\xf0\x8f\xbf\xbf", bad + bad + bad + bad},
        {"\xed\xa0\x80", bad + bad + bad},
        {"\xf4\x90\x80\x80", bad + bad + bad + bad},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(Util::repairedUtf8(c.text), c.repaired);
        // Text counts as well formed only when repair leaves it unchanged, and repaired text must
        // itself be well formed.
        EXPECT_EQ(Util::isWellFormedUtf8(c.text), c.text == c.repaired);
        EXPECT_TRUE(Util::isWellFormedUtf8(c.repaired));
    }
    // The second argument sets the replacement character.
    EXPECT_EQ(Util::repairedUtf8("\xffok\xc3", U'?'), "?ok?");
}

TEST(Utf8, LettersAndDigitsOfAnyScript) {
    for (const char32_t c : {U'a', U'Z', U'7', U'\u00c9', U'\u00df', U'\u03a9', U'\u4e2d'}) {
        EXPECT_TRUE(Util::isLetterOrDigit(c)) << static_cast<unsigned>(c);
    }
    // The multiplication sign, the euro sign and the emoji are symbols rather than letters, and a
    // surrogate is no character at all.
    for (const char32_t c : {U' ', U'-', U'\u00d7', U'\u20ac', U'\U0001f600', char32_t{0xD800}}) {
        EXPECT_FALSE(Util::isLetterOrDigit(c)) << static_cast<unsigned>(c);
    }
}

} // namespace
