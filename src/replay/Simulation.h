#pragma once

#include "replay/AutoPlayer.h"
#include "replay/Replay.h"
#include "rules/GameSession.h"

#include <string>
#include <vector>

namespace Tarvel {

class ReplayRecorder;
struct Replay;

// Plays whole games without a window at the speed of the machine: with the built-in player,
// or as a recording says. Each level's figures are kept for a game maker's tables.
class Simulation final {
public:
    struct Options {
        // Levels a game may complete before it stops; a game over stops it sooner.
        int levels = 5;
        AutoPlayer::Options player;
        // Pass lengths in turn: 60 passes a second by default.
        std::vector<long> passes{17, 16, 17};
    };

    struct LevelResult {
        // From 1.
        int level = 0;
        GameSession::LevelStats stats;
        int life = 0;
        // The score at the level's end, its bonus included.
        int score = 0;
        bool completed = false;
    };

    struct GameResult {
        unsigned int seed = 0;
        std::vector<LevelResult> levels;
        bool gameOver = false;
        int score = 0;
        long gameTimeMs = 0;
        long passes = 0;
        // How the game ended, as a replay's end says it.
        Replay::End end;
    };

    // Reads the rule keys of the configuration as it is now. A recorder (not owned), when
    // given, records the game.
    static GameResult playGame(unsigned int seed, const Options& options,
                               ReplayRecorder* recorder = nullptr);
    // Plays the recording (its rule keys must be in the configuration: Replay::applyKeys);
    // differs is empty when it ended as recorded.
    static GameResult playReplay(const Replay& replay, std::string& differs);

    // The table per level (mean and spread over the games that played it) and the summary.
    static std::string report(const std::vector<GameResult>& games);
};

} // namespace Tarvel
