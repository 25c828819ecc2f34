/*
 * Checks Files::replaceFile, which writes new text to a path and returns an empty string on
 * success or a sentence naming the problem. Missing parent folders are made with mode 0700, an
 * existing file keeps its mode, and the write goes through symbolic links to the file at their
 * end. Link loops, chains of more than 40 links and read-only targets are refused with the tree
 * left as it was. Each test builds its files in a fresh TestSupport::TempDir and checks the
 * results through modeOf and filesIn.
 */
#include "Files/ReplaceFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Gives the permission bits plus the setuid, setgid and sticky bits (mask 07777), so the file-type
// bits never enter a comparison; a path stat cannot reach gives 0.
mode_t modeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Every file and link under the folder, by its path there.
std::vector<std::string> filesIn(const TestSupport::TempDir& dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    // The iterator does not descend into linked folders by default, and symlink_status judges each
    // entry itself rather than its target, so every link, including a dangling one, is listed as
    // an entry of its own.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir.path())) {
        if (!fs::is_directory(entry.symlink_status())) {
            // Paths are made relative to the temp folder so the expected lists can be written
            // plainly, e.g. config/settings.cfg.
            files.push_back(entry.path().lexically_relative(dir.path()).string());
        }
    }
    // Sorting removes any dependence on directory iteration order, so whole lists can be compared
    // with ==.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ReplaceFile, MakesMissingFoldersPrivateAndKeepsAnExistingFilesMode) {
    TestSupport::TempDir dir;
    const std::string fileName = dir.file("config/tarvel/settings.cfg");
    // The first write has to make both config and config/tarvel before it can place the file.
    ASSERT_EQ(Files::replaceFile(fileName, "A == 1\n"), "");
    EXPECT_EQ(TestSupport::readFile(fileName), "A == 1\n");
    EXPECT_EQ(modeOf(dir.file("config")), 0700u);
    EXPECT_EQ(modeOf(dir.file("config/tarvel")), 0700u);

    // A mode set by hand between the writes, so the check after the second write shows the
    // existing mode was carried over.
    ASSERT_EQ(::chmod(fileName.c_str(), 0640), 0);
    ASSERT_EQ(Files::replaceFile(fileName, "A == 2\n"), "");
    EXPECT_EQ(TestSupport::readFile(fileName), "A == 2\n");
    EXPECT_EQ(modeOf(fileName), 0640u);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("config/tarvel")),
                            std::filesystem::directory_iterator()),
              1);
}

// A regular file stands where a parent folder is needed; the message names the first folder that
// could not be made, with the system's error text, and the blocking file keeps its content.
TEST(ReplaceFile, AFolderThatCannotBeMadeIsNamed) {
    TestSupport::TempDir dir;
    const std::string blocker = dir.write("plain", "not a folder");
    EXPECT_EQ(Files::replaceFile(blocker + "/inside/settings.cfg", "x"),
              "can't make the folder " + blocker + "/inside: Not a directory");
    EXPECT_EQ(TestSupport::readFile(blocker), "not a folder");
}

// Dotfile managers keep the settings elsewhere and link to them: the file at the end of the
// links gets the text (and keeps its mode), each link stays a link, and nothing is left beside
// any of them.
TEST(ReplaceFile, WritesThroughLinksToTheFileTheyLeadTo) {
    namespace fs = std::filesystem;
    // Each case sets up its own layout; after lists every non-folder entry expected once
    // replaceFile is done, so a leftover temporary file would show up as an extra entry.
    const struct {
        const char* what;
        // Makes the file and the links in the folder.
        std::function<void(const TestSupport::TempDir&)> make;
        std::vector<std::string> after;
    } cases[] = {
        {"a link relative to its folder, then an absolute one",
         [](const TestSupport::TempDir& dir) {
             fs::create_directories(dir.file("store"));
             dir.write("store/settings.cfg", "A == 1\n");
             ASSERT_EQ(::chmod(dir.file("store/settings.cfg").c_str(), 0640), 0);
             fs::create_directories(dir.file("dotfiles"));
             fs::create_symlink(dir.file("store/settings.cfg"), dir.file("dotfiles/settings.cfg"));
             fs::create_directories(dir.file("config"));
             // Resolved against config, so ../dotfiles reaches the absolute link: config ->
             // dotfiles -> store.
             fs::create_symlink("../dotfiles/settings.cfg", dir.file("config/settings.cfg"));
         },
         {"config/settings.cfg", "dotfiles/settings.cfg", "store/settings.cfg"}},
        {"a link to a file not there yet, in a folder not there yet",
         [](const TestSupport::TempDir& dir) {
             fs::create_directories(dir.file("config"));
             // The link points into a store folder that does not exist yet; replaceFile has to
             // make it and create settings.cfg there.
             fs::create_symlink("../store/settings.cfg", dir.file("config/settings.cfg"));
         },
         {"config/settings.cfg", "store/settings.cfg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TestSupport::TempDir dir;
        c.make(dir);
        const std::string name = dir.file("config/settings.cfg");
        const std::string target = dir.file("store/settings.cfg");
        // Recorded before the write, since only a target that already existed has a mode to keep.
        const bool existed = fs::exists(target);
        ASSERT_EQ(Files::replaceFile(name, "A == 2\n"), "");
        // The link itself must not be turned into a regular file.
        EXPECT_TRUE(fs::is_symlink(name));
        EXPECT_EQ(TestSupport::readFile(target), "A == 2\n");
        if (existed) {
            EXPECT_EQ(modeOf(target), 0640u);
        }
        EXPECT_EQ(filesIn(dir), c.after);
    }
}

// A file that cannot be reached through its links, or is read-only, is left as it is, and the
// problem says why.
TEST(ReplaceFile, LinksThatLeadNowhereAndReadOnlyFilesAreRefused) {
    namespace fs = std::filesystem;
    const TestSupport::TempDir dir;
    const std::string loop = dir.file("loop.cfg");
    // Two links that point at each other, so resolving either never reaches a file.
    fs::create_symlink("round.cfg", loop);
    fs::create_symlink("loop.cfg", dir.file("round.cfg"));
    // A chain of 41 links to a file.
    const std::string file = dir.write("far.cfg", "A == 1\n");
    const std::string far = dir.file("chain0.cfg");
    // i runs from 0 to 40, making 41 links: chain0 -> chain1 -> ... -> chain40 -> far.cfg.
    for (int i = 0; i < 41; ++i) {
        fs::create_symlink(i == 40 ? "far.cfg" : "chain" + std::to_string(i + 1) + ".cfg",
                           dir.file("chain" + std::to_string(i) + ".cfg"));
    }
    const std::string readOnly = dir.write("read-only.cfg", "A == 1\n");
    // 0444 clears every write bit.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    const std::string toReadOnly = dir.file("to-read-only.cfg");
    fs::create_symlink("read-only.cfg", toReadOnly);
    // A snapshot of the tree, so the end can show that no refused call added or removed an entry.
    const std::vector<std::string> before = filesIn(dir);

    // The loop message lists the path as it went round, back to its start; for a link to a
    // read-only file the message names the target rather than the link.
    const std::pair<std::string, std::string> cases[] = {
        {loop, "its links go round in a loop (" + loop + " -> " + dir.file("round.cfg") + " -> " +
                   loop + ")"},
        {far, "more than 40 links lead from it to a file"},
        {readOnly, "it is read-only"},
        {toReadOnly, "the file it links to, " + readOnly + ", is read-only"},
    };
    for (const auto& [name, problem] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Files::replaceFile(name, "A == 2\n"), problem);
    }
    EXPECT_EQ(filesIn(dir), before);
    EXPECT_EQ(TestSupport::readFile(file), "A == 1\n");
    EXPECT_EQ(TestSupport::readFile(readOnly), "A == 1\n");
    EXPECT_EQ(modeOf(readOnly), 0444u);
}

} // namespace
