// tarvel-sim: the game's rules without a window, for game makers. Plays games with a built-in
// player on the shipped or a given configuration and prints a table per level, or plays a
// recorded game again and says whether it ended as recorded.
#include "CFG/FileProblem.h"
#include "CFG/Global.h"
#include "CFG/Info.h"
#include "Files/ReplaceFile.h"
#include "Files/TextFile.h"
#include "Game/GAME_MAIN/Locations.h"
#include "Util/ConversionError.h"
#include "Util/StringUtils.h"
#include "config/GameKeys.h"
#include "config/KeyLog.h"
#include "replay/Replay.h"
#include "replay/ReplayRecorder.h"
#include "replay/Simulation.h"
#include "rules/RuleKeys.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Before main: every key the program reads is recorded when TARVEL_KEY_LOG asks for it.
[[maybe_unused]] const bool s_keyLog = Tarvel::startKeyLog();

// Exit 1 is used when a file cannot be read or the record file cannot be written. Exit 2 covers
// bad arguments, unplayable configuration or rules, and an uncaught ConversionError.
constexpr int EXIT_UNREADABLE = 1;
constexpr int EXIT_UNUSABLE = 2;
// A replay that did not end as it was recorded.
constexpr int EXIT_DIFFERS = 3;
// Looked up in the data folder and read after entering it.
const std::string CONFIG_FILE = "tarvel.cfg";

// The defaults match the usage text. problem holds the first error, and empty means the arguments
// are usable. gamesGiven separates an explicit --games from the default so that --replay can
// refuse it.
struct Arguments {
    int games = 10;
    Tarvel::Simulation::Options simulation;
    unsigned int seed = 1;
    std::string dataFolder;
    std::string replayFile;
    std::string recordFile;
    std::string extraFile;
    std::vector<std::pair<std::string, std::string>> pairs;
    bool gamesGiven = false;
    bool help = false;
    bool version = false;
    std::string problem;
};

const char* const USAGE =
    "usage: tarvel-sim [OPTION...] [<extra>.cfg] [KEY==value ...]\n"
    "\n"
    "Plays the game's rules without a window, with a built-in player that aims at the lowest\n"
    "cow it can reach and fires, and prints a table per level (mean and spread over the games)\n"
    "and a summary. The configuration is the data folder's tarvel.cfg, then the extra file, then\n"
    "the KEY==value pairs; a player's settings file is not read.\n"
    "\n"
    "  --games N        games to play (10)\n"
    "  --levels L       levels a game may complete (5); a game over ends it sooner\n"
    "  --seed S         the first game's seed (1); game n has S + n - 1\n"
    "  --reaction MS    the player's reaction time in milliseconds (250)\n"
    "  --aim-error DEG  the spread of its aim in degrees (2)\n"
    "  --pass-ms MS     the length of every pass (60 passes a second: 17, 16, 17)\n"
    "  --data DIR       the data folder\n"
    "  --record FILE    record the first game in FILE, to watch with tarvel --replay FILE\n"
    "  --replay FILE    play a recorded game instead and check that it ends as recorded\n"
    "                   (exit status 3 when it does not)\n"
    "  --help           show this help\n"
    "  --version        show the version\n";

// The whole text must be the number. "3" passes, while "", "3x", " 3" and, for an int, "3.5" fail.
// A value out of the type's range also fails.
template <typename T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && ptr == end;
}

// The options that take a value.
constexpr std::array VALUE_OPTIONS = {"--games",    "--levels",    "--seed",
                                      "--reaction", "--aim-error", "--pass-ms",
                                      "--data",     "--replay",    "--record"};

// Takes the value of one option; false when the option does not take it.
bool takeValue(const std::string& option, const std::string& value, Arguments& args) {
    // Locals are used so that a rejected value is only checked. The caller stops at the first
    // false, so what gets stored then does not matter.
    long ms = 0;
    float degrees = 0.0f;
    if (option == "--games") {
        args.gamesGiven = true;
        return number(value, args.games) && args.games > 0;
    }
    if (option == "--levels") {
        return number(value, args.simulation.levels) && args.simulation.levels > 0;
    }
    if (option == "--seed") {
        return number(value, args.seed);
    }
    if (option == "--reaction") {
        return number(value, args.simulation.player.reactionMs) &&
               args.simulation.player.reactionMs >= 0;
    }
    if (option == "--aim-error") {
        const bool ok = number(value, degrees) && degrees >= 0.0f && degrees <= 180.0f;
        args.simulation.player.aimErrorDegrees = degrees;
        return ok;
    }
    if (option == "--pass-ms") {
        // The default cycle of passes is replaced by the one length. --pass-ms 20 makes every pass
        // 20 ms.
        const bool ok = number(value, ms) && ms > 0 && ms <= Tarvel::GameSession::MAX_PASS_MS;
        args.simulation.passes = {ms};
        return ok;
    }
    // Number options reject an empty value through number; this check does the same for the three
    // path options below.
    if (value.empty()) {
        return false;
    }
    if (option == "--data") {
        args.dataFolder = value;
    } else if (option == "--replay") {
        // Resolved now because readConfiguration later changes into the data folder, which would
        // shift relative paths.
        args.replayFile = GameMain::fromWorkingFolder(value);
    } else {
        args.recordFile = GameMain::fromWorkingFolder(value);
    }
    return true;
}

Arguments readArguments(int argc, char** argv) {
    Arguments args;
    std::vector<std::string> rest;
    // Parsing stops at the first problem, so only one is reported.
    for (int i = 1; i < argc && args.problem.empty(); ++i) {
        std::string arg = argv[i];
        // Text without a leading '-', including an empty argument, is positional; an empty one
        // later fails the KEY==value check.
        if (arg.empty() || arg[0] != '-') {
            rest.push_back(arg);
            continue;
        }
        // "--games=3" as "--games 3", as the game reads its options.
        std::string value;
        bool joined = false;
        // Only "--" options split, at the first '='. "--data=a=b" gives value "a=b", and "-h=x" is
        // left whole and becomes an unknown option.
        if (const std::size_t equals = arg.find('=');
            arg.starts_with("--") && equals != std::string::npos) {
            value = arg.substr(equals + 1);
            arg.resize(equals);
            joined = true;
        }
        // The flag is still set after a joined value, but run checks problem first, so the error
        // wins.
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            if (joined) {
                args.problem = "the option " + arg + " takes no value";
            }
            (arg == "--version" ? args.version : args.help) = true;
            continue;
        }
        if (std::find(VALUE_OPTIONS.begin(), VALUE_OPTIONS.end(), arg) == VALUE_OPTIONS.end()) {
            args.problem = "unknown option \"" + std::string(argv[i]) + "\"";
            break;
        }
        // The next argument is taken even if it looks like an option: "--data --games" uses
        // "--games" as the folder.
        if (!joined) {
            if (i + 1 >= argc) {
                args.problem = "the option " + arg + " needs a value";
                break;
            }
            value = argv[++i];
        }
        if (!takeValue(arg, value, args)) {
            args.problem = "the option " + arg + " does not take \"" + value + "\"";
        }
    }
    // Checked after all options, so the order on the command line does not matter. When both are
    // given, --games is the one named.
    if (args.problem.empty() && !args.replayFile.empty() &&
        (!args.recordFile.empty() || args.gamesGiven)) {
        args.problem = std::string("--replay plays the one recorded game; it takes no ") +
                       (args.gamesGiven ? "--games" : "--record");
    }
    // Only the first positional argument may be the extra file: it must end in ".cfg" and hold no
    // separator. A later "x.cfg" fails as not KEY==value.
    std::size_t next = 0;
    if (next < rest.size() && rest[next].ends_with(".cfg") &&
        rest[next].find(CFG::KEY_VALUE_SEPARATOR) == std::string::npos) {
        args.extraFile = GameMain::fromWorkingFolder(rest[next++]);
    }
    for (; next < rest.size() && args.problem.empty(); ++next) {
        std::vector<std::string> pair;
        // Exactly two pieces with a non-empty key are required.
        if (Util::splitString(rest[next], CFG::KEY_VALUE_SEPARATOR, pair, true, true) != 2 ||
            pair[0].empty()) {
            args.problem = "\"" + rest[next] + "\" is not KEY==value";
        } else {
            args.pairs.emplace_back(pair[0], pair[1]);
        }
    }
    return args;
}

// The data folder's configuration, the extra file and the pairs; false, said why, when the
// configuration cannot be read.
bool readConfiguration(const Arguments& args) {
    std::string problem;
    // An empty dataFolder lets findDataFolder search. An empty result means not found, with the
    // reason in problem.
    const std::string folder = GameMain::findDataFolder(args.dataFolder, CONFIG_FILE, problem);
    if (folder.empty()) {
        std::cerr << "tarvel-sim: " << problem << std::endl;
        return false;
    }
    // Configuration paths are relative to the data folder from here on.
    if (::chdir(folder.c_str()) != 0) {
        std::cerr << "tarvel-sim: can't enter the data folder " << folder << ": "
                  << std::strerror(errno) << std::endl;
        return false;
    }
    if (!CFG::setConfig(CONFIG_FILE)) {
        std::cerr << "tarvel-sim: can't read " << CONFIG_FILE << " in " << folder << ": "
                  << CFG::fileProblem(CONFIG_FILE) << std::endl;
        return false;
    }
    if (!args.extraFile.empty()) {
        // The extra file's read problem is reported and the run ends before anything from it is
        // added.
        if (problem = Files::TextFile::loadProblem(args.extraFile); !problem.empty()) {
            std::cerr << "tarvel-sim: can't read " << args.extraFile << ": " << problem
                      << std::endl;
            return false;
        }
        CFG::addConfig(args.extraFile);
    }
    // Pairs are added after both files, in the order given.
    for (const auto& [key, value] : args.pairs) {
        CFG::addRunOverride(key, value);
    }
    return true;
}

int replay(const Arguments& args) {
    Tarvel::Replay recorded;
    if (const std::string problem = Tarvel::Replay::readFile(args.replayFile, recorded);
        !problem.empty()) {
        std::cerr << "tarvel-sim: " << problem << std::endl;
        return EXIT_UNREADABLE;
    }
    // The recorded game's keys are applied before the rules check, so the check sees the rules it
    // was played with.
    recorded.applyKeys();
    // Played as the game would: the same check of its rules as before the game's window opens.
    if (const std::string problem = Tarvel::RuleKeys::checkConfiguration(); !problem.empty()) {
        std::cerr << "tarvel-sim: replay " << args.replayFile << ": " << problem << std::endl;
        return EXIT_UNREADABLE;
    }
    std::string differs;
    const Tarvel::Simulation::GameResult game = Tarvel::Simulation::playReplay(recorded, differs);
    std::cout << "replay " << args.replayFile << " (tarvel " << recorded.program << ", seed "
              << recorded.seed << ")\n"
              << Tarvel::Simulation::report({game});
    std::cout << "played:   " << Tarvel::Replay::endText(game.end) << "\n"
              << "recorded: " << Tarvel::Replay::endText(recorded.end) << std::endl;
    // A play that raised no difference of its own but ended otherwise still fails, with a generic
    // reason.
    if (differs.empty() && !(game.end == recorded.end)) {
        differs = "it ended otherwise";
    }
    if (!differs.empty()) {
        std::cerr << "tarvel-sim: the replay did not end as recorded: " << differs << std::endl;
        return EXIT_DIFFERS;
    }
    return 0;
}

int simulate(const Arguments& args) {
    if (const std::string problem = Tarvel::RuleKeys::checkConfiguration(); !problem.empty()) {
        std::cerr << "tarvel-sim: the rules cannot be played: " << problem << std::endl;
        return EXIT_UNUSABLE;
    }
    std::vector<Tarvel::Simulation::GameResult> games;
    const auto start = std::chrono::steady_clock::now();
    // Only the first game is recorded: the recorder is reset after it and later games get null.
    // With --games 10 --record f, f holds seed S alone.
    std::unique_ptr<Tarvel::ReplayRecorder> recorder;
    if (!args.recordFile.empty()) {
        recorder = std::make_unique<Tarvel::ReplayRecorder>(TARVEL_VERSION, args.seed);
    }
    for (int game = 0; game < args.games; ++game) {
        // Game n (from 0) uses seed S + n, in unsigned arithmetic.
        games.push_back(Tarvel::Simulation::playGame(args.seed + static_cast<unsigned>(game),
                                                     args.simulation, recorder.get()));
        if (recorder) {
            const std::string text = recorder->getReplay().toText();
            recorder.reset();
            if (const std::string problem = Files::replaceFile(args.recordFile, text);
                !problem.empty()) {
                std::cerr << "tarvel-sim: " << args.recordFile << ": " << problem << std::endl;
                return EXIT_UNREADABLE;
            }
        }
    }
    // Wall time includes writing the record file.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long gameTime = 0;
    for (const auto& game : games) {
        gameTime += game.gameTimeMs;
    }
    std::printf("tarvel-sim: %d games of at most %d levels, style %s, seeds %u to %u, reaction "
                "%ld ms, aim error %.1f degrees\n",
                args.games, args.simulation.levels, CFG::get("GAME_STYLE").c_str(), args.seed,
                args.seed + static_cast<unsigned>(args.games) - 1,
                args.simulation.player.reactionMs,
                static_cast<double>(args.simulation.player.aimErrorDegrees));
    std::cout << Tarvel::Simulation::report(games);
    // Game time over wall time. For example, 600000 ms of play in 2 s prints 300; a zero duration
    // prints 0.
    std::printf("simulated in %.3f s: %.0f times real time\n", seconds,
                seconds > 0.0 ? static_cast<double>(gameTime) / 1000.0 / seconds : 0.0);
    return 0;
}

int run(int argc, char** argv) {
    // Argument errors are reported before --help and --version are looked at, and --help wins over
    // --version.
    const Arguments args = readArguments(argc, argv);
    if (!args.problem.empty()) {
        std::cerr << "tarvel-sim: " << args.problem << "\n" << USAGE;
        return EXIT_UNUSABLE;
    }
    if (args.help) {
        std::cout << USAGE;
        return 0;
    }
    if (args.version) {
        std::cout << "tarvel-sim " << TARVEL_VERSION << std::endl;
        return 0;
    }
    if (!readConfiguration(args)) {
        return EXIT_UNREADABLE;
    }
    // The same check of the configuration's keys as the game's own start.
    CFG::Problems problems = CFG::checkGlobalConfiguration(Tarvel::gameKeys());
    CFG::checkRequired(*CFG::getGlobalConfig(), Tarvel::gameKeys(), problems);
    for (const CFG::Problem& problem : problems) {
        std::cerr << problem.text() << "\n";
    }
    if (CFG::hasError(problems)) {
        std::cerr << "tarvel-sim: the configuration above cannot be played" << std::endl;
        return EXIT_UNUSABLE;
    }
    // A game maker comparing these games with their own should know that what they chose in
    // the game's menus plays no part here.
    std::cout << "tarvel-sim: the player's settings file is not read; its choices play no part"
              << std::endl;
    // An empty replayFile means a simulation.
    return args.replayFile.empty() ? simulate(args) : replay(args);
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Only a ConversionError leaving run is turned into an exit status; other exceptions are
        // not caught here.
        return run(argc, argv);
    } catch (const Util::ConversionError& error) {
        std::cerr << "tarvel-sim: " << error.what() << std::endl;
        return EXIT_UNUSABLE;
    }
}
