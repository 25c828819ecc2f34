#include "Util/FileProblem.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(FileProblem, SaysWhyAFileCannotBeRead) {
    const TestSupport::TempDir dir;
    const std::string fifo = dir.file("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* problem;
    };
    const Case cases[] = {
        {dir.write("sound.wav", "RIFF"), ""},
        {dir.file("missing.wav"), "there is no such file"},
        {dir.file("missing/sound.wav"), "there is no such file"},
        {dir.write("plain", "x") + "/sound.wav", "there is no such file"},
        {dir.path(), "it is a folder"},
        {fifo, "it is not a regular file"},
        {dir.write("empty.wav", ""), "it is empty"},
        {"", "no file is named"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::fileProblem(c.path), c.problem) << c.path;
    }
}

} // namespace
