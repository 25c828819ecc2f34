#pragma once

#include <string>
#include <utility>
#include <vector>

namespace GameMain {

// The player's command line, sorted before anything is read: options, the settings file, the
// extra file and the KEY==value pairs, or what is wrong with it.
struct CommandLine {
    bool help = false;
    bool version = false;
    // --check: check the configuration and the files it names, then leave.
    bool check = false;
    // --no-settings: the run neither reads nor writes the player's settings file.
    bool noSettings = false;
    // --data DIR, as written.
    std::string dataFolder;
    // As written; empty for the player's own settings file.
    std::string settingsFile;
    std::string extraFile;
    std::vector<std::pair<std::string, std::string>> pairs;
    // The keys that the options set for this run, in the order given.
    std::vector<std::pair<std::string, std::string>> optionPairs;
    std::string problem;

    // Whether an option sets the key for this run.
    bool optionSets(const std::string& key) const;
};

// Options may stand anywhere; the other arguments keep their order: a settings file whose
// name begins with settingsPrefix, then one extra ".cfg", then KEY==value pairs.
CommandLine readCommandLine(int argc, char** argv, const std::string& settingsPrefix);

// One line: how the program is started.
std::string usage();

// What --help shows: the usage, the options, the layers of configuration and the keys a
// player most often sets, with their values in this run. Without a data folder the values
// are left out and why is said instead.
std::string helpText(const std::string& dataFolder, const std::string& settingsFile,
                     const std::string& configFile, const std::string& dataProblem);

} // namespace GameMain
