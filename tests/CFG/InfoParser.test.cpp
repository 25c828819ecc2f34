/*
 * Tests CFG::InfoParser, which reads numbers, number lists, strings and yes flags from an Info
 * store. It also tests the global configuration that CFG::setConfig, CFG::addConfig and the
 * default overriding store build together. numbersStore fills one store lazily, so the tests that
 * use it see the same entries whatever order they run in. Failed conversions throw
 * Util::ConversionError, whose message carries the raw text and the key read.
 */
#include "CFG/CFG.h"

#include "Util/ConversionError.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::dataPath;
using TestSupport::TempDir;

// The static outlives each test, so the store is filled only once per process, guarded by INT
// still being empty.
CFG::Info& numbersStore() {
    static CFG::Info l_info;
    if (l_info.get("INT").empty()) {
        l_info.add("INT", "42");
        l_info.add("COLOUR", "FF8000C0");
        l_info.add("FLOAT", " 2.5 ");
        l_info.add("LIST", "1, 2,,3");
        l_info.add("FLOATS", "0.5;1.5");
        l_info.add("WORDS", " a , b ,, c ");
        l_info.add("BAD", "abc");
        l_info.add("BAD_LIST", "1,x");
    }
    return l_info;
}

TEST(InfoParser, ReadsNumbersInTheirBase) {
    const CFG::InfoParser parser(&numbersStore());
    EXPECT_EQ(parser.getNumber<int>("INT", 10), 42);
    EXPECT_EQ(parser.getNumber<unsigned long>("COLOUR", 16), 0xFF8000C0ul);
    EXPECT_FLOAT_EQ(parser.getNumber<float>("FLOAT", 10), 2.5f);
    EXPECT_DOUBLE_EQ(parser.getNumber<double>("FLOAT", 10), 2.5);
    // The base applies to the text, so "42" read in base 16 is 0x42 (66).
    EXPECT_EQ(parser.getNumber<unsigned int>("INT", 16), 0x42u);
}

TEST(InfoParser, MissingOrMalformedNumbersThrowWithTheText) {
    const CFG::InfoParser parser(&numbersStore());
    try {
        parser.getNumber<int>("BAD", 10);
        FAIL() << "no error";
    } catch (const Util::ConversionError& error) {
        EXPECT_STREQ(error.what(), "Cant convert String to Num:abc (reading BAD)");
    }
    // A missing key converts an empty text, so it throws as well.
    EXPECT_THROW(parser.getNumber<float>("MISSING", 10), Util::ConversionError);
    std::vector<int> out;
    // One bad piece makes the whole list throw.
    EXPECT_THROW(parser.getNumbers("BAD_LIST", out, 10, ",", false), Util::ConversionError);
}

// An empty value gives no text to show, so the message says why the key reads as nothing.
TEST(InfoParser, AConversionErrorNamesTheKeyAndWhyItIsEmpty) {
    CFG::Info overrides;
    CFG::Info info(&overrides);
    info.add("NOWHERE", "::MISSING::");
    info.add("A", "::B::");
    info.add("B", "::A::");
    info.add("SELF", "::SELF::");
    // The parent's reference resolves inside the parent, where SELF has no value. So this case
    // reads as a missing reference, not as a self reference.
    overrides.add("OVERRIDDEN", "::SELF::");
    // The reference expands to nothing and leaves "x", so the list error quotes just that piece
    // and gives no reason why it is empty.
    info.add("LIST", "1, ::MISSING::x");
    const CFG::InfoParser parser(&info);
    const struct {
        const char* key;
        const char* message;
    } cases[] = {
        {"MISSING", "Cant convert String to Num: (reading MISSING: it has no value)"},
        {"NOWHERE", "Cant convert String to Num: (reading NOWHERE: its value \"::MISSING::\" "
                    "refers to MISSING, which has no value)"},
        {"A", "Cant convert String to Num: (reading A: its value \"::B::\" refers to B, which "
              "refers back to A)"},
        {"SELF", "Cant convert String to Num: (reading SELF: its value \"::SELF::\" refers to "
                 "SELF, itself)"},
        {"OVERRIDDEN", "Cant convert String to Num: (reading OVERRIDDEN: its value \"::SELF::\" "
                       "refers to SELF, which has no value)"},
    };
    for (const auto& c : cases) {
        try {
            parser.getNumber<int>(c.key);
            ADD_FAILURE() << c.key << ": no error";
        } catch (const Util::ConversionError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    std::vector<int> numbers;
    try {
        parser.getNumbers("LIST", numbers);
        ADD_FAILURE() << "LIST: no error";
    } catch (const Util::ConversionError& error) {
        EXPECT_STREQ(error.what(), "Cant convert String to Num:x (reading LIST)");
    }
}

TEST(InfoParser, ReadsLists) {
    const CFG::InfoParser parser(&numbersStore());
    std::vector<int> ints{7};
    // Empty pieces are skipped, and the return counts only the numbers appended. The 7 stays
    // first, 1, 2 and 3 follow, and the call gives 3.
    EXPECT_EQ(parser.getNumbers("LIST", ints, 10, ",", false), 3);
    EXPECT_EQ(ints, (std::vector<int>{7, 1, 2, 3}));

    std::vector<float> floats;
    EXPECT_EQ(parser.getNumbers("FLOATS", floats, 10, ";", false), 2);
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 1.5f}));

    std::vector<std::string> words;
    // The first flag keeps empty pieces and the second trims spaces. With false, true the result
    // is a, b and c. With true, false the result is four pieces, the third one empty.
    EXPECT_EQ(parser.getStrings("WORDS", words, ",", false, true), 3);
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "c"}));
    words.clear();
    EXPECT_EQ(parser.getStrings("WORDS", words, ",", true, false), 4);
    EXPECT_EQ(words[2], "");
}

TEST(InfoParser, BuildsObjectsFromListPieces) {
    struct Lengths : CFG::InfoParser::ObjGettor<std::size_t> {
        std::size_t operator()(const std::string& piece) override { return piece.size(); }
    } lengths;
    const CFG::InfoParser parser(&numbersStore());
    std::vector<std::size_t> out;
    // Each piece reaches the gettor already trimmed, so a, b and c each have length 1, and the
    // empty piece is skipped under false.
    EXPECT_EQ(parser.getObjects<std::size_t>("WORDS", lengths, out, ",", false), 3);
    EXPECT_EQ(out, (std::vector<std::size_t>{1, 1, 1}));
}

// isYes checks whole words, whatever their case. A trailing space or an unlisted word such as
// "sure" reads as no.
TEST(InfoParser, YesFlagsTakeTheUsualSpellings) {
    for (const char* yes : {"YES", "Y", "1", "yes", "y", "True", "on"}) {
        EXPECT_TRUE(CFG::InfoParser::isYes(yes)) << yes;
    }
    for (const char* no : {"NO", "no", "", "0", "YES ", "sure", "off"}) {
        EXPECT_FALSE(CFG::InfoParser::isYes(no)) << no;
    }
}

TEST(GlobalConfig, LayersOverridesFileAndExtraFile) {
    TempDir dir;
    const std::string main = dir.write("main.cfg", "A == main\nB == main\nC == main\n");
    const std::string extra = dir.write("extra.cfg", "B == extra\n");
    // The default overriding store is global, so C stays overridden for the rest of the process,
    // through later setConfig calls too.
    CFG::getDefaultOverrides()->add("C", "override");

    EXPECT_TRUE(CFG::setConfig(main));
    EXPECT_TRUE(CFG::addConfig(extra));
    EXPECT_EQ(CFG::get("A"), "main");
    // extra.cfg, added after main.cfg, wins for B, while the overriding store beats both files for
    // C.
    EXPECT_EQ(CFG::get("B"), "extra");
    EXPECT_EQ(CFG::get("C"), "override");
    EXPECT_EQ(CFG::parser().get("C"), "override");

    // setConfig starts the global store afresh; the overriding store stays.
    EXPECT_TRUE(CFG::setConfig(dataPath("cfg/format.cfg")));
    EXPECT_EQ(CFG::get("A"), "");
    EXPECT_EQ(CFG::get("PLAIN"), "value");
    EXPECT_EQ(CFG::get("C"), "override");

    // Single-file stores take the overriding store as parent.
    CFG::Info single(extra, CFG::getDefaultOverrides());
    EXPECT_EQ(single.get("C"), "override");
}

} // namespace
