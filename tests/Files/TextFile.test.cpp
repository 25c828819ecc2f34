/*
 * Checks Files::TextFile::load, which appends a file's text to out with the given separator and
 * reports whether it could, and loadProblem, which gives the reason a path cannot be loaded or an
 * empty string when it can.
 */
#include "Files/TextFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <utility>

namespace {

using TestSupport::TempDir;

TEST(TextFile, LoadsLinesWithTheLineEnd) {
    TempDir dir;
    // out starts non-empty to show load appends; a lone CR inside a line is kept, and the last
    // line gets the separator without a line end.
    std::string out = "kept:";
    EXPECT_TRUE(Files::TextFile::load(dir.write("t.txt", "a\r\n\nb\rc\nlast"), out, ";"));
    EXPECT_EQ(out, "kept:a;\nb\rc;last;");
}

TEST(TextFile, MissingEmptyOrUnreadableFilesLeaveOutUnchanged) {
    TempDir dir;
    const std::string pipe = dir.file("pipe");
    // A FIFO is neither a regular file nor a folder.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {dir.file("missing"), "no such file"},
        {dir.write("empty", ""), "the file is empty"},
        {dir.path(), "it is a directory"},
        {pipe, "not a regular file"},
    };
    for (const auto& [path, problem] : cases) {
        SCOPED_TRACE(path);
        std::string out = "unchanged";
        EXPECT_FALSE(Files::TextFile::load(path, out, "\n"));
        EXPECT_EQ(out, "unchanged");
        EXPECT_EQ(Files::TextFile::loadProblem(path), problem);
    }
    EXPECT_EQ(Files::TextFile::loadProblem(dir.write("t.txt", "a")), "");
}

} // namespace
