/*
 * Checks that fileProblem gives no text for a readable, non-empty file and a short reason for each
 * other kind of path.
 */
#include "Util/FileProblem.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(FileProblem, SaysWhyAFileCannotBeRead) {
    const TestSupport::TempDir dir;
    const std::string fifo = dir.file("pipe");
    // A FIFO exists but is not a regular file.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* problem;
    };
    const Case cases[] = {
        {dir.write("sound.wav", "RIFF"), ""},
        {dir.file("missing.wav"), "no such file"},
        {dir.write("plain", "x") + "/sound.wav", "not a directory"},
        {dir.path(), "it is a directory"},
        {fifo, "not a regular file"},
        {dir.write("empty.wav", ""), "the file is empty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::fileProblem(c.path), c.problem) << c.path;
    }
}

} // namespace
