/*
 * Checks FileContents::read and check against each outcome a path can have. The cases are a whole
 * regular file, an empty file with and without acceptance, a missing path, a path through a file,
 * a directory, a named pipe and a file over the byte limit. check must return the same problem
 * text that read reports.
 */
#include "Files/FileContents.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace {

using Files::FileContents;
using TestSupport::TempDir;

TEST(FileContents, ReadsARegularFileWholeAndSaysWhyAnythingElseIsNot) {
    TempDir dir;
    const std::string pipe = dir.file("pipe");
    // A named pipe with no writer supplies the case of a path that is not a regular file.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Six bytes including a NUL, CR LF and 0xff, so the text and size checks show the contents
    // come back byte for byte.
    const std::string bytes("a\0b\r\n\xff", 6);
    struct Case {
        std::string path;
        std::size_t maxBytes;
        FileContents::Empty empty;
        std::string text;
        std::string problem;
        int error;
    };
    const auto REFUSED = FileContents::Empty::REFUSED;
    const auto ACCEPTED = FileContents::Empty::ACCEPTED;
    const Case cases[] = {
        {dir.write("file", bytes), 6, REFUSED, bytes, "", 0},
        {dir.write("empty", ""), 6, ACCEPTED, "", "", 0},
        {dir.file("empty"), 6, REFUSED, "", "the file is empty", 0},
        {dir.file("missing"), 6, REFUSED, "", "no such file", ENOENT},
        {dir.file("file/below"), 6, REFUSED, "", "not a directory", ENOTDIR},
        {dir.path(), 6, REFUSED, "", "it is a directory", EISDIR},
        // A pipe with no writer would block a plain open for ever.
        {pipe, 6, REFUSED, "", "not a regular file", 0},
        {dir.file("file"), 5, REFUSED, "",
         "the file is 6 bytes long, more than the 5 bytes allowed", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " at most " + std::to_string(c.maxBytes));
        const FileContents file = FileContents::read(c.path, c.maxBytes, c.empty);
        // A failed read carries empty text and size 0. Its error is the system's errno only for
        // the missing, not-a-directory and directory cases.
        EXPECT_EQ(file.ok(), c.problem.empty());
        EXPECT_EQ(file.problem(), c.problem);
        EXPECT_EQ(file.error(), c.error);
        EXPECT_EQ(file.text(), c.text);
        EXPECT_EQ(file.size(), c.text.size());
        EXPECT_EQ(FileContents::check(c.path, c.maxBytes, c.empty), c.problem);
    }
}

} // namespace
