#pragma once

#include <string>

namespace Tarvel {

struct Replay;

// The folder that keeps a player's recorded games: each game in a file of its own, named by
// when it ended ("game-YYYYMMDD-HHMMSS.tvr"), the newest kept ones only; and the best game so
// far, by score, in "best.tvr", which the keeping leaves alone.
class ReplayFolder {
public:
    static constexpr const char* BEST_FILE = "best.tvr";

    // keep: how many games to keep besides the best (0 keeps only the best).
    ReplayFolder(std::string folder, int keep);

    // Saves the game, drops the oldest beyond the number kept and replaces the best game when
    // this one scored more. Returns what went wrong, naming the file; empty when all went well.
    std::string save(const Replay& replay, const std::string& when) const;

    // The file name of a game that ended at the given local time ("YYYYMMDD-HHMMSS").
    static std::string gameFileName(const std::string& when);
    // The local time now, as file names use it.
    static std::string now();

private:
    std::string m_folder;
    int m_keep;
};

} // namespace Tarvel
