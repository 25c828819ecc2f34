#include "Files/TextFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::TempDir;

TEST(TextFile, LoadsLinesWithTheLineEnd) {
    TempDir dir;
    std::string out = "kept:";
    EXPECT_TRUE(Files::TextFile::load(dir.write("t.txt", "a\r\n\nb\rc\nlast"), out, ";"));
    EXPECT_EQ(out, "kept:a;\nb\rc;last;");
}

TEST(TextFile, MissingEmptyOrUnreadableFilesLeaveOutUnchanged) {
    TempDir dir;
    std::string out = "unchanged";
    EXPECT_FALSE(Files::TextFile::load(dir.file("missing"), out, "\n"));
    EXPECT_FALSE(Files::TextFile::load(dir.write("empty", ""), out, "\n"));
    EXPECT_FALSE(Files::TextFile::load(dir.path(), out, "\n"));
    EXPECT_EQ(out, "unchanged");
}

TEST(TextFile, SizeIsTheByteCountOrZero) {
    TempDir dir;
    EXPECT_EQ(Files::TextFile::size(dir.write("t.txt", "12345\r\n")), 7);
    EXPECT_EQ(Files::TextFile::size(dir.file("missing")), 0);
    EXPECT_EQ(Files::TextFile::size(dir.write("empty", "")), 0);
}

} // namespace
