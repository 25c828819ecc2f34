/*
 * Runs whole games without a window. playGame drives a fresh session with an AutoPlayer on a
 * repeating cycle of pass lengths, optionally recording the game. playReplay plays a replay
 * straight through, skipping the level screens. Both return a GameResult with one LevelResult per
 * level reached; the score is read from the shared Globals::VARS. report sets many results side by
 * side, level by level, as a mean and spread, followed by a summary line.
 */
#include "replay/Simulation.h"

#include "replay/Replay.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "rules/GameWorld.h"
#include "rules/Globals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace Tarvel {

namespace {

// A level that has not ended in this much game time is given up: its cows never land.
constexpr long MAX_LEVEL_MS = 3600L * 1000L;

Simulation::LevelResult levelResult(const GameSession& session, bool completed) {
    Simulation::LevelResult result;
    // Completed levels are already counted in getLevelCount. An unfinished level is the one after
    // them: with 2 levels ended, a game over is reported as level 3.
    result.level = session.getLevelCount() + (completed ? 0 : 1);
    result.stats = session.getLevelStats();
    result.life = session.getWorld()->getLife();
    // The score is the running total in Globals::VARS, not a per-level value.
    result.score = Globals::VARS.score;
    result.completed = completed;
    return result;
}

struct Spread {
    double mean = 0.0;
    double deviation = 0.0;
};

// Divides by n, not n−1: the values 2 and 4 give a mean of 3 and a deviation of 1. An empty list
// gives 0 and 0.
Spread spread(const std::vector<double>& values) {
    Spread s;
    if (values.empty()) {
        return s;
    }
    for (double v : values) {
        s.mean += v;
    }
    s.mean /= static_cast<double>(values.size());
    for (double v : values) {
        s.deviation += (v - s.mean) * (v - s.mean);
    }
    s.deviation = std::sqrt(s.deviation / static_cast<double>(values.size()));
    return s;
}

// For one game, whole means have no decimals (12 prints "    12", 2.5 prints "   2.5"). For many
// games, a mean of 3 with deviation 1 prints "   3.0 ±1.0  ", which fills the 13 columns that
// report's header gives it.
std::string cell(const Spread& s, bool single, int width) {
    std::array<char, 64> text{};
    if (single) {
        std::snprintf(text.data(), text.size(), "%*.*f", width,
                      s.mean == std::floor(s.mean) ? 0 : 1, s.mean);
    } else {
        std::snprintf(text.data(), text.size(), "%*.1f ±%-5.1f", width, s.mean, s.deviation);
    }
    return text.data();
}

} // namespace

Simulation::GameResult Simulation::playGame(unsigned int seed, const Options& options,
                                            ReplayRecorder* recorder) {
    GameResult result;
    result.seed = seed;
    GameSession session(seed, nullptr, recorder);
    session.enter(GameSession::Entry::START);
    AutoPlayer::Options playerOptions = options.player;
    // Mixing in the game seed gives each game its own player, even when options.player.seed is the
    // same. The unsigned product wraps.
    playerOptions.seed = options.player.seed ^ (seed * 2654435761U);
    auto player = std::make_unique<AutoPlayer>(session, playerOptions);
    const std::vector<long>& passes = options.passes;
    while (true) {
        // Pass lengths repeat in turn ({16, 17} gives 16, 17, 16, …). options.passes must hold at
        // least one length.
        const long ms = passes[static_cast<std::size_t>(result.passes) % passes.size()];
        ++result.passes;
        result.gameTimeMs += ms;
        const GameSession::Outcome outcome = session.onUpdate(ms);
        if (outcome == GameSession::Outcome::GAME_OVER) {
            result.levels.push_back(levelResult(session, false));
            result.gameOver = true;
            break;
        }
        if (outcome == GameSession::Outcome::LEVEL_ENDED) {
            result.levels.push_back(levelResult(session, true));
            // The game stops once options.levels levels are complete, without leaving the session.
            if (session.getLevelCount() >= options.levels) {
                break;
            }
            // Leave before entering, the same order a window produces. A recorder therefore writes
            // LEAVE and then NEXT_LEVEL, and ReplayPlayer stops at that NEXT_LEVEL step.
            session.leave();
            session.enter(GameSession::Entry::NEXT_LEVEL);
            // A fresh look at a fresh level, holding nothing.
            playerOptions.seed += 1;
            player = std::make_unique<AutoPlayer>(session, playerOptions);
            continue;
        }
        // This runs only after the update, when the level has neither ended nor lost. The level is
        // counted as not completed, and gameOver stays false.
        if (session.getLevelStats().timeMs > MAX_LEVEL_MS) {
            result.levels.push_back(levelResult(session, false));
            break;
        }
        // The player acts after the pass, so its events fall between passes, where the recorder
        // takes them.
        player->act(ms);
    }
    result.score = Globals::VARS.score;
    result.end = Replay::endOf(session);
    if (recorder) {
        recorder->finish();
    }
    return result;
}

Simulation::GameResult Simulation::playReplay(const Replay& replay, std::string& differs) {
    GameResult result;
    result.seed = replay.seed;
    GameSession session(replay.seed, nullptr);
    ReplayPlayer player(replay, session);
    // Passes and game time are counted from the steps up front, since play() does not report them.
    for (const Replay::Step& step : replay.steps) {
        if (step.kind == Replay::Kind::PASS) {
            ++result.passes;
            result.gameTimeMs += step.value;
        }
    }
    // The player stops at a level end only where the game played has ended its level.
    while (player.play() == ReplayPlayer::Stop::LEVEL_END) {
        result.levels.push_back(levelResult(session, true));
        player.nextLevel();
    }
    // The last entry is the level the replay stopped in. It counts as completed only if the
    // session stands at a level end.
    result.gameOver = session.getOutcome() == GameSession::Outcome::GAME_OVER;
    result.levels.push_back(
        levelResult(session, session.getOutcome() == GameSession::Outcome::LEVEL_ENDED));
    result.score = Globals::VARS.score;
    result.end = Replay::endOf(session);
    differs = player.compareEnd();
    return result;
}

std::string Simulation::report(const std::vector<GameResult>& games) {
    // One row per level, up to the longest game. Games that stopped earlier leave those rows.
    std::size_t most = 0;
    for (const GameResult& game : games) {
        most = std::max(most, game.levels.size());
    }
    // One game is shown without spreads in 6-wide columns; more games use 13-wide columns.
    const bool single = games.size() == 1;
    constexpr int WIDTH = 6;
    std::string text = "level games ended";
    const char* columns[] = {"cows",  "shot", "chained", "grounded",
                             "shots", "life", "score",   "time s"};
    for (const char* column : columns) {
        std::array<char, 64> head{};
        std::snprintf(head.data(), head.size(), single ? " %6s" : " %13s", column);
        text += head.data();
    }
    text += "\n";
    using Pick = std::function<double(const LevelResult&)>;
    const Pick picks[] = {
        [](const LevelResult& l) { return l.stats.cowsSent; },
        [](const LevelResult& l) { return l.stats.cowsShot; },
        [](const LevelResult& l) { return l.stats.cowsChained; },
        [](const LevelResult& l) { return l.stats.cowsGrounded; },
        [](const LevelResult& l) { return l.stats.shotsFired; },
        [](const LevelResult& l) { return l.life; },
        [](const LevelResult& l) { return l.score; },
        [](const LevelResult& l) { return static_cast<double>(l.stats.timeMs) / 1000.0; },
    };
    for (std::size_t level = 0; level < most; ++level) {
        std::vector<const LevelResult*> rows;
        int ended = 0;
        for (const GameResult& game : games) {
            if (level < game.levels.size()) {
                rows.push_back(&game.levels[level]);
                // Counts the games whose run stopped at this level without completing it.
                ended += game.levels[level].completed ? 0 : 1;
            }
        }
        std::array<char, 64> head{};
        std::snprintf(head.data(), head.size(), "%5zu %5zu %5d", level + 1, rows.size(), ended);
        text += head.data();
        for (const Pick& pick : picks) {
            std::vector<double> values;
            for (const LevelResult* row : rows) {
                values.push_back(pick(*row));
            }
            text += ' ';
            text += cell(spread(values), single, WIDTH);
        }
        text += "\n";
    }
    std::vector<double> levels;
    std::vector<double> scores;
    int gameOvers = 0;
    int best = 0;
    long gameTime = 0;
    for (const GameResult& game : games) {
        int completed = 0;
        for (const LevelResult& level : game.levels) {
            completed += level.completed ? 1 : 0;
        }
        // The number of levels each game completed, for the summary's mean and spread.
        levels.push_back(completed);
        scores.push_back(game.score);
        gameOvers += game.gameOver ? 1 : 0;
        best = std::max(best, game.score);
        gameTime += game.gameTimeMs;
    }
    const Spread levelSpread = spread(levels);
    const Spread scoreSpread = spread(scores);
    std::array<char, 256> summary{};
    std::snprintf(summary.data(), summary.size(),
                  "games %zu, game over %d; levels completed %.2f ±%.2f; score %.1f ±%.1f "
                  "(best %d); game time %.1f s\n",
                  games.size(), gameOvers, levelSpread.mean, levelSpread.deviation,
                  scoreSpread.mean, scoreSpread.deviation, best,
                  static_cast<double>(gameTime) / 1000.0);
    return text + summary.data();
}

} // namespace Tarvel
