#include "Files/ReplaceFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

mode_t modeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST(ReplaceFile, MakesMissingFoldersPrivateAndKeepsAnExistingFilesMode) {
    TestSupport::TempDir dir;
    const std::string fileName = dir.file("config/tarvel/settings.cfg");
    ASSERT_EQ(Files::replaceFile(fileName, "A == 1\n"), "");
    EXPECT_EQ(TestSupport::readFile(fileName), "A == 1\n");
    EXPECT_EQ(modeOf(dir.file("config")), 0700u);
    EXPECT_EQ(modeOf(dir.file("config/tarvel")), 0700u);

    ASSERT_EQ(::chmod(fileName.c_str(), 0640), 0);
    ASSERT_EQ(Files::replaceFile(fileName, "A == 2\n"), "");
    EXPECT_EQ(TestSupport::readFile(fileName), "A == 2\n");
    EXPECT_EQ(modeOf(fileName), 0640u);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("config/tarvel")),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(ReplaceFile, AFolderThatCannotBeMadeIsNamed) {
    TestSupport::TempDir dir;
    const std::string blocker = dir.write("plain", "not a folder");
    EXPECT_EQ(Files::replaceFile(blocker + "/inside/settings.cfg", "x"),
              "can't make the folder " + blocker + "/inside: Not a directory");
    EXPECT_EQ(TestSupport::readFile(blocker), "not a folder");
}

} // namespace
