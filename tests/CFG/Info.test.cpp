#include "CFG/Info.h"
#include "CFG/Global.h"

#include "support/ErrorCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestSupport::dataPath;
using TestSupport::TempDir;

// One fixture key and the value the store must give for it. An empty expected value cannot tell an
// absent key from an empty one, so EMPTY, MISSING_REF, NO_DEFAULT, AFTER_END and UNKNOWN all pass
// when the store gives nothing.
struct Entry {
    std::string key;
    std::string expected;
};

// Lets gtest name each instance by its key instead of dumping the struct's bytes.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.key;
}

class InfoFileFormat : public ::testing::TestWithParam<Entry> {};

TEST_P(InfoFileFormat, ReadsEntryFromFixture) {
    CFG::Info info(dataPath("cfg/format.cfg"));
    EXPECT_EQ(info.get(GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, InfoFileFormat,
    ::testing::Values(Entry{"PLAIN", "value"}, Entry{"EQ", "a == b"}, Entry{"EMPTY", ""},
                      Entry{"BLANKS", "  word  "}, Entry{"DOUBLE", "word"},
                      Entry{"HASH", "text # is not a comment"},
                      Entry{"MULTI", "first\nsecond\nthird"}, Entry{"JOINED", "onetwo"},
                      Entry{"ESCAPED", "line\nnext"}, Entry{"TWICE", "second"},
                      Entry{"REPLACED", "from the mod file"}, Entry{"MOD_ONLY", "yes"},
                      Entry{"SECOND_MOD", "deeper"}, Entry{"PATH", "data/snd/a.tga"},
                      Entry{"BOTH", "valuesnd"}, Entry{"MISSING_REF", ""}, Entry{"ODD", "a::b"},
                      Entry{"BLANK_NAME", "a:: x ::b"}, Entry{"EMPTY_NAME", "a::::b"},
                      Entry{"SCREEN_SIZE", "800 600"}, Entry{"NO_DEFAULT", ""},
                      Entry{"OUTER", "nested hit"}, Entry{"AFTER_END", ""},
                      Entry{"# A comment line", ""}, Entry{"UNKNOWN", ""}));

TEST(Info, KeysListsOwnTopLevelKeysInByteOrder) {
    CFG::Info parent;
    parent.add("FROM_PARENT", "x");
    CFG::Info info(&parent);
    info.add("b", "1");
    info.add("A", "2");
    info.add("a", "3");
    info.add("BLOCK ?? SEL", "");
    std::vector<std::string> keys{"stale"};
    info.keys(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "BLOCK ?? SEL", "a", "b"}));
}

TEST(Info, KeysIncludeSelectorBlocks) {
    TempDir dir;
    CFG::Info info(dir.write("t.cfg", "Z == 1\nBLOCK ?? SEL\n* == d\nSEL\n"));
    std::vector<std::string> keys;
    info.keys(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"BLOCK", "Z"}));
}

// The parent overrides only with a non-empty value. PLAIN becomes "overridden", but DIR, set to
// empty in the parent, still reads "snd" from the file.
TEST(Info, ParentIsAskedFirstButEmptyValuesDoNotHide) {
    CFG::Info overrides;
    CFG::Info info(dataPath("cfg/format.cfg"), &overrides);
    overrides.add("PLAIN", "overridden");
    overrides.add("DIR", "");
    EXPECT_EQ(info.get("PLAIN"), "overridden");
    EXPECT_EQ(info.get("DIR"), "snd");
    // A reference resolves through the parent too, and so does a block's selector.
    overrides.add("DIR", "music");
    // PATH follows the new DIR, so references are resolved when get is called, not when the file
    // is read.
    EXPECT_EQ(info.get("PATH"), "data/music/a.tga");
    overrides.add("RESOLUTION", "1920x1080");
    EXPECT_EQ(info.get("SCREEN_SIZE"), "1024 768");
    EXPECT_EQ(info.get("NO_DEFAULT"), "");
    EXPECT_EQ(info.get("OUTER"), "outer default");
}

TEST(Info, AddParsesLikeAFileLine) {
    CFG::Info info;
    // Doubled quotes at both ends read as one quoted value. A value with an opening quote and no
    // closing one is refused and leaves no entry.
    EXPECT_TRUE(info.add("K", "\"\"quoted\"\""));
    EXPECT_EQ(info.get("K"), "quoted");
    EXPECT_TRUE(info.add("K", "replaced"));
    EXPECT_EQ(info.get("K"), "replaced");
    EXPECT_FALSE(info.add("OPEN", "\"unterminated"));
    EXPECT_EQ(info.get("OPEN"), "");
    EXPECT_TRUE(info.add("EMPTY", ""));
    EXPECT_EQ(info.get("EMPTY"), "");
}

// On a store that is already filled, addConfig returns false but keeps what came before the bad
// line. A store built from the file alone ends with no keys at all.
TEST(Info, UnterminatedQuoteFailsTheFile) {
    CFG::Info filled;
    EXPECT_FALSE(filled.addConfig(dataPath("cfg/unterminated.cfg")));
    EXPECT_EQ(filled.get("BEFORE"), "kept");
    EXPECT_EQ(filled.get("OPEN"), "");

    CFG::Info constructed(dataPath("cfg/unterminated.cfg"));
    std::vector<std::string> keys;
    constructed.keys(keys);
    EXPECT_TRUE(keys.empty());
}

// A missing file and an empty one both return false and leave earlier entries in place.
TEST(Info, MissingOrEmptyFileChangesNothing) {
    CFG::Info info;
    info.add("KEPT", "1");
    EXPECT_FALSE(info.addConfig(dataPath("cfg/no-such-file.cfg")));
    EXPECT_FALSE(info.addConfig(dataPath("cfg/empty.cfg")));
    EXPECT_EQ(info.get("KEPT"), "1");
}

// reset drops the store's own entries but keeps the parent, so parent values still answer.
TEST(Info, ResetKeepsTheParent) {
    CFG::Info parent;
    parent.add("P", "p");
    CFG::Info info(dataPath("cfg/format.cfg"), &parent);
    info.reset();
    EXPECT_EQ(info.get("PLAIN"), "");
    EXPECT_EQ(info.get("P"), "p");
    EXPECT_EQ(info.getParent(), &parent);
}

TEST(Info, CarriageReturnLineEndsAreTrimmed) {
    CFG::Info info(dataPath("cfg/crlf.cfg"));
    EXPECT_EQ(info.get("A"), "1");
    EXPECT_EQ(info.get("B"), "two words");
    EXPECT_EQ(info.get("C"), "3");
}

// The end marker closes a block left open. BLOCK still picks its x case, and INSIDE, after the
// marker, is never read.
TEST(Info, BlockLeftOpenIsClosedAtTheEnd) {
    TempDir dir;
    CFG::Info info(dir.write("t.cfg", "SEL == x\nBLOCK ?? SEL\nx == chosen\nEND_OF_CFG_RESOURCES\n"
                                      "INSIDE == still in the block\n"));
    EXPECT_EQ(info.get("BLOCK"), "chosen");
    EXPECT_EQ(info.get("INSIDE"), "");
}

// Mutual references resolve to nothing. A self reference stops expanding: SELF keeps its brackets
// and stays under 100 characters.
TEST(Info, ReferenceCyclesEnd) {
    CFG::Info info;
    info.add("A", "::B::");
    info.add("B", "::A::");
    info.add("SELF", "<::SELF::>");
    EXPECT_EQ(info.get("A"), "");
    const std::string self = info.get("SELF");
    EXPECT_EQ(self.front(), '<');
    EXPECT_EQ(self.back(), '>');
    EXPECT_LT(self.size(), 100u);

    // A selector that selects by the block's own key.
    info.add("LOOP ?? LOOP", "");
    EXPECT_EQ(info.get("LOOP"), "");
}

// Each of the 60 levels refers twice to the next, so full expansion would hold 2^60 copies of
// K60's 1000 characters. The result only has to stay within 32 MiB (32u << 20).
TEST(Info, BranchingReferencesStayBounded) {
    // Every level doubles the text; unbounded expansion would take 2^60 steps.
    CFG::Info info;
    for (int level = 0; level < 60; ++level) {
        const std::string next = "K" + std::to_string(level + 1);
        info.add("K" + std::to_string(level), "::" + next + "::::" + next + "::");
    }
    info.add("K60", std::string(1000, 'x'));
    const std::string value = info.get("K0");
    EXPECT_LE(value.size(), 32u << 20);
}

// A thousand nested blocks make addConfig refuse the file, while entries before them stay. Ten
// levels under one block are accepted and resolve through the * defaults to "innermost".
TEST(Info, NestingBeyondTheLimitRejectsTheFile) {
    TempDir dir;
    std::string deep = "BEFORE == 1\n";
    for (int level = 0; level < 1000; ++level) {
        deep += "B" + std::to_string(level) + " ?? S\n";
    }
    CFG::Info filled;
    EXPECT_FALSE(filled.addConfig(dir.write("deep.cfg", deep)));
    EXPECT_EQ(filled.get("BEFORE"), "1");

    std::string nested = "B ?? S\n";
    for (int level = 0; level < 10; ++level) {
        nested += "* ?? S" + std::to_string(level) + "\n";
    }
    nested += "* == innermost\n";
    CFG::Info shallow;
    EXPECT_TRUE(shallow.addConfig(dir.write("nested.cfg", nested)));
    EXPECT_EQ(shallow.get("B"), "innermost");
}

// A file saved as Latin-1 reads with U+FFFD for its bytes that are no UTF-8, and the game maker
// hears once of each such key, with the file; so does a player of a pair on the command line.
// Values the program adds itself (file names among them) keep their bytes.
TEST(Info, TextThatIsNotUtf8IsReadRepairedAndNamedOnce) {
    // A lone 0xFC byte starts no UTF-8 character, while the pair C3 BC is valid. So NAME reads
    // with one U+FFFD (EF BF BD), OK reads unchanged, and the block case DE gets two replacement
    // characters.
    TempDir dir;
    const std::string path = dir.write("latin1.cfg", "NAME == M\xfcller\n"
                                                     "OK == M\xc3\xbcller\n"
                                                     "HINT ?? LANG\n"
                                                     "DE == Gr\xfc\xdf"
                                                     "e\n"
                                                     "LANG\n"
                                                     "LANG == DE\n");
    const TestSupport::ErrorCapture errors;
    CFG::Info info(path);
    // The same file is read a second time, yet the expected warnings list each key only once.
    info.addConfig(path);
    EXPECT_EQ(info.get("NAME"), "M\xef\xbf\xbdller");
    EXPECT_EQ(info.get("OK"), "M\xc3\xbcller");
    EXPECT_EQ(info.get("HINT"), "Gr\xef\xbf\xbd\xef\xbf\xbd"
                                "e");
    info.add("FILE", "/home/j\xfcrgen");
    EXPECT_EQ(info.get("FILE"), "/home/j\xfcrgen");

    EXPECT_TRUE(CFG::addRunOverride("START", "\xffStart"));
    // With false, the bytes are kept and no warning is given, as the expected text shows.
    EXPECT_TRUE(CFG::addRunOverride("REPLAY_FILE", "/tmp/\xff.rpl", false));
    EXPECT_EQ(CFG::get("START"), "\xef\xbf\xbdStart");
    EXPECT_EQ(CFG::get("REPLAY_FILE"), "/tmp/\xff.rpl");

    const std::string tail = " is not UTF-8 text: each byte that starts no UTF-8 character reads "
                             "as U+FFFD\n";
    // Each warning names the key, the case for a block value ("HINT case DE"), and either the file
    // or the command line, in the order the values were read.
    EXPECT_EQ(errors.text(), "WARNING: NAME in " + path + tail + "WARNING: HINT case DE in " +
                                 path + tail + "WARNING: START on the command line" + tail);
}

} // namespace
