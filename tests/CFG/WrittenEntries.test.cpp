/*
 * Tests CFG::WrittenEntries, which reads a settings file into the text written for each key, so
 * the file can be rewritten entry by entry. Its status tells whether the file was read, was
 * missing or empty, could not be read, or was malformed. Each case that reads is checked twice:
 * once against the kept text of chosen keys, and once by writing all kept texts back out and
 * comparing what an Info store reads from the original and the rewrite.
 */
#include "CFG/WrittenEntries.h"

#include "CFG/Info.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Status = CFG::WrittenEntries::Status;

// Builds depth blocks, each nested in the last with its own selector and none closed, ending in a
// * default. The cases need depth 63 to read and depth 64 to be malformed.
std::string nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "K" + std::to_string(i) + " ?? S" + std::to_string(i) + "\n";
    }
    return text + "* == deep\n";
}

struct Case {
    const char* what;
    std::string text;
    Status status;
    // The kept text of some of the keys.
    std::map<std::string, std::string> kept;
};

// What a store reads from the kept entries, written one after the other and followed by one
// more entry, is what it reads from the file.
void expectSameReading(const TestSupport::TempDir& dir, const std::string& file,
                       const CFG::WrittenEntries& entries) {
    // The kept texts are joined in the order entries() gives them, not in file order, so each must
    // stand alone with its blocks closed. ZZ_AFTER fails to read if any block is left open.
    std::string rewritten;
    for (const auto& [key, text] : entries.entries()) {
        rewritten += text;
    }
    const CFG::Info original(file);
    const CFG::Info again(dir.write("again.cfg", rewritten + "ZZ_AFTER == after\n"));
    std::vector<std::string> keys;
    original.keys(keys);
    for (const std::string& key : keys) {
        EXPECT_EQ(again.get(key), original.get(key)) << key;
    }
    EXPECT_EQ(again.get("ZZ_AFTER"), "after") << "nothing is left open";
}

TEST(WrittenEntries, KeepsEachKeysLastDefinitionAsWrittenAndFindsWhatARewriteWouldLose) {
    // A kept text ends in a newline even when the file does not (R), and holds only a key's last
    // definition (A == two). A block left open at the end gets its closing selector lines added,
    // innermost first.
    const Case cases[] = {
        {"entries, comments and blank lines",
         "# note\n\n  A  ==  one  \r\nB == \"  quoted  \"\nA == two\n",
         Status::READ,
         {{"A", "A == two\n"}, {"B", "B == \"  quoted  \"\n"}}},
        {"a quoted value over lines",
         "Q == \"first\n\n# not a comment\nS\nlast\"\nR == r",
         Status::READ,
         {{"Q", "Q == \"first\n\n# not a comment\nS\nlast\"\n"}, {"R", "R == r\n"}}},
        {"nested blocks",
         "B ?? S\n  x == 1\n  # case note\n  C ?? T\n    y == \"one\n    T\n    two\"\n  T\n"
         "  * == 2\nS\n",
         Status::READ,
         {{"B", "B ?? S\n  x == 1\n  # case note\n  C ?? T\n    y == \"one\n    T\n    "
                "two\"\n  T\n  * == 2\nS\n"}}},
        {"a block open at the end",
         "B ?? S\n  * == 1\n  C ?? T\n",
         Status::READ,
         {{"B", "B ?? S\n  * == 1\n  C ?? T\nT\nS\n"}}},
        {"lines after the end marker",
         "A == 1\nEND_OF_CFG_RESOURCES\nnot read\n",
         Status::READ,
         {{"A", "A == 1\n"}}},
        {"blocks nested as deep as a store takes", nested(63), Status::READ, {}},
        {"a line that is no entry", "A == 1\nB = 2\n", Status::MALFORMED, {}},
        {"an end marker inside a block",
         "B ?? S\nEND_OF_CFG_RESOURCES\nS\n",
         Status::MALFORMED,
         {}},
        {"an unfinished quote", "A == 1\nB == \"open\nmore\n", Status::MALFORMED, {}},
        {"a block that can never end", "B ?? \n* == 1\nC == 2\n", Status::MALFORMED, {}},
        {"blocks nested too deep", nested(64), Status::MALFORMED, {}},
        {"an empty file", "", Status::NONE, {}},
    };
    TestSupport::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir.write("settings.cfg", c.text);
        CFG::WrittenEntries entries;
        ASSERT_EQ(entries.read(file), c.status) << entries.problem();
        // In these cases a problem text is given only for a MALFORMED file.
        EXPECT_EQ(entries.problem().empty(), c.status != Status::MALFORMED);
        for (const auto& [key, text] : c.kept) {
            ASSERT_EQ(entries.entries().count(key), 1u) << key;
            EXPECT_EQ(entries.entries().at(key), text) << key;
        }
        if (c.status == Status::READ) {
            expectSameReading(dir, file, entries);
        }
    }
}

// A missing file counts as NONE, like an empty one, even inside a missing folder. A directory
// given a file's name is UNREADABLE, gives a problem text and keeps no entries.
TEST(WrittenEntries, TellsAMissingFileFromOneThatCannotBeRead) {
    TestSupport::TempDir dir;
    CFG::WrittenEntries entries;
    EXPECT_EQ(entries.read(dir.file("missing.cfg")), Status::NONE);
    EXPECT_EQ(entries.read(dir.file("missing/settings.cfg")), Status::NONE);
    ASSERT_EQ(mkdir(dir.file("folder.cfg").c_str(), 0755), 0);
    EXPECT_EQ(entries.read(dir.file("folder.cfg")), Status::UNREADABLE);
    EXPECT_FALSE(entries.problem().empty());
    EXPECT_TRUE(entries.entries().empty());
}

} // namespace
