/*
 * Checks how `ReplayFolder::keptCount` reads the `REPLAYS_KEPT` value, and that a folder built
 * with that count deletes older games when a new one is saved. For each case it fills a fresh
 * temporary folder with twelve games and checks the returned count and any warning caught from the
 * error stream. It then saves a thirteenth game and counts the game files left, not counting the
 * best file.
 */
#include "replay/ReplayFolder.h"

#include "replay/Replay.h"

#include "support/ErrorCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Tarvel::ReplayFolder;

// Only a count the player wrote deletes kept games: a value that is none keeps the usual ten
// and says so once, naming the key.
TEST(ReplayFolder, AKeptCountThatIsNoCountKeepsTheUsualGames) {
    namespace fs = std::filesystem;
    // This is the tail of the expected warning; with a `DEFAULT_KEPT` of 10 it reads "the newest
    // 10".
    const std::string defaultKept = "the newest " + std::to_string(ReplayFolder::DEFAULT_KEPT);
    const struct {
        std::string value;
        std::size_t gamesLeft;
        bool warned;
    } cases[] = {
        {"-1", 10, true},    {"abc", 10, true},
        {"3x", 10, true},    {"99999999999999999999", 10, true},
        {"", 10, true},      {"+3", 10, true},
        {"0", 0, false},     {"3", 3, false},
        {" 12 ", 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("REPLAYS_KEPT == " + c.value);
        const TestSupport::TempDir dir;
        // Twelve games kept, and a thirteenth to save.
        fs::create_directories(dir.file("replays"));
        // Seconds 10 to 21 give twelve distinct game file names.
        for (int second = 10; second < 22; ++second) {
            dir.write("replays/" +
                          ReplayFolder::gameFileName("20240101-1000" + std::to_string(second)),
                      "an older game\n");
        }
        Tarvel::Replay game;
        game.program = "0.91";
        int keep = 0;
        {
            const TestSupport::ErrorCapture errors;
            keep = ReplayFolder::keptCount(c.value);
            // The second call happens inside the capture, yet only one warning is expected, so
            // repeated calls must not warn again.
            EXPECT_EQ(ReplayFolder::keptCount(c.value), keep);
            const std::string warning =
                "WARNING: REPLAYS_KEPT " +
                (c.value.empty() ? "has no value" : "== " + c.value + " is not a count of games") +
                "; " + defaultKept + " are kept\n";
            EXPECT_EQ(errors.text(), c.warned ? warning : "");
        }
        // An empty string from `save` means the save succeeded.
        EXPECT_EQ(ReplayFolder(dir.file("replays"), keep).save(game, "20240102-000000"), "");

        std::size_t games = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.file("replays"))) {
            // The best file is kept apart from the pruning, so it is left out of the count.
            games += entry.path().filename() != ReplayFolder::BEST_FILE ? 1 : 0;
        }
        // For "3", the twelve old games plus the new one make 13, and 3 are left.
        EXPECT_EQ(games, c.gamesLeft);
        // The newest game is the one just saved.
        EXPECT_EQ(fs::exists(dir.file("replays/game-20240102-000000.tvr")), c.gamesLeft > 0);
        // The best file remains even when the count is 0.
        EXPECT_TRUE(fs::exists(dir.file("replays/best.tvr")));
    }
}

} // namespace
