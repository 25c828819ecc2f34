#pragma once

#include <string>

namespace Tarvel {

struct Replay;

// The folder that keeps a player's recorded games: each game in a file of its own, named by
// when it ended ("game-YYYYMMDD-HHMMSS.tvr"), the newest kept ones only; and the best game so
// far, by score, in "best.tvr", which the keeping leaves alone.
class ReplayFolder final {
public:
    static constexpr const char* BEST_FILE = "best.tvr";
    // The games kept besides the best when the configuration gives no count.
    static constexpr int DEFAULT_KEPT = 10;

    // keep: how many games to keep besides the best (0 keeps only the best).
    ReplayFolder(std::string folder, int keep);

    // Saves the game, drops the oldest beyond the number kept and replaces the best game when
    // this one scored more. Returns what went wrong, naming the file; empty when all went well.
    std::string save(const Replay& replay, const std::string& when) const;

    // The file name of a game that ended at the given local time ("YYYYMMDD-HHMMSS").
    static std::string gameFileName(const std::string& when);
    // How many games the value of "REPLAYS_KEPT" keeps: a count, 0 or more, as written. A
    // value that is no count ("-1", "abc", "3x", one too large) keeps DEFAULT_KEPT, and the
    // error stream says so once, naming the key: a slip in the settings never costs the
    // player's games.
    static int keptCount(const std::string& value);
    // The local time now, as file names use it.
    static std::string now();

private:
    std::string m_folder;
    int m_keep;
};

} // namespace Tarvel
