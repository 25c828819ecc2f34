/*
 * Sorts the program's arguments into a CommandLine and builds the help text. readCommandLine walks
 * argv once: each argument starting with '-' goes through takeOption, which looks it up in the
 * option table, takes its value and records flags and keys; every other argument is kept in order
 * and afterwards sorted into settings file, extra .cfg file and KEY==value pairs. The first
 * problem found ends the reading. helpText lists the same option table.
 */
#include "Game/GAME_MAIN/CommandLine.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "Util/StringUtils.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace GameMain {

namespace {

// One row of the option table; argument is the text shown after the name in the help, and an empty
// one means the option takes no value.
struct Option {
    const char* name;
    const char* argument;
    const char* what;
    // The keys it sets for the run.
    std::vector<std::pair<std::string, std::string>> sets;
    // The key that takes its file, made absolute from where the program was started.
    const char* fileKey = nullptr;
};

const std::array<Option, 11> OPTIONS = {{
    {"--fullscreen", "", "play in full screen", {{"FULLSCREEN_ON", "YES"}}},
    {"--windowed", "", "play in a window", {{"FULLSCREEN_ON", "NO"}}},
    {"--nosound", "", "no sound effects and no music", {{"SOUND_ON", "NO"}, {"MUSIC_ON", "NO"}}},
    {"--nomusic", "", "no music", {{"MUSIC_ON", "NO"}}},
    {"--data", " DIR", "the game's data folder (the folder that holds tarvel.cfg)", {}},
    {"--record",
     " FILE",
     "record the games of this run in FILE (each game replaces the last)",
     {},
     "RECORD_FILE"},
    {"--replay", " FILE", "watch the game recorded in FILE, then leave", {}, "REPLAY_FILE"},
    {"--no-settings",
     "",
     "neither read nor write the player's settings file (for trying a game's files)",
     {}},
    {"--check",
     "",
     "check the configuration and every file it names without a window, print every problem "
     "and leave (exit status 0: none found)",
     {}},
    {"--help", "", "show this help and leave", {}},
    {"--version", "", "show the version and leave", {}},
}};

// Keys a player most often sets on the command line, and what they do. A key with a list of
// choices names its list.
const struct {
    const char* key;
    const char* what;
    const char* choices;
} USEFUL_KEYS[] = {
    {"GAME_STYLE", "the game style", "GAME_STYLES_LIST"},
    {"LIFE_OPTION", "how much life the farm has", "LIFE_OPTIONS_LIST"},
    {"WORLD_LIFE", "the farm's life in grounded cows (follows LIFE_OPTION)", nullptr},
    {"MOUSE_AIM_ON", "the cannon turns towards the mouse pointer (YES, NO)", nullptr},
    {"SCREEN_WIDTH", "the window's width in pixels (64 to 16384)", nullptr},
    {"SCREEN_HEIGHT", "the window's height in pixels (64 to 16384)", nullptr},
    {"FULLSCREEN_ON", "full screen (YES, NO)", nullptr},
    {"SOUND_ON", "sound effects (YES, NO)", nullptr},
    {"MUSIC_ON", "music (YES, NO)", nullptr},
    {"VSYNC_ON", "wait for the display's vertical sync (YES, NO)", nullptr},
    {"MAX_FRAME_RATE", "frames per second drawn at most (0: no limit)", nullptr},
    {"TRACE_STATES", "print every change of screen and what it shows (YES, NO)", nullptr},
};

// Exact, case-sensitive match on the whole name; nullptr when no row has it.
const Option* findOption(const std::string& name) {
    const auto found = std::find_if(OPTIONS.begin(), OPTIONS.end(),
                                    [&name](const Option& option) { return name == option.name; });
    return found == OPTIONS.end() ? nullptr : &*found;
}

// Pads to the column width but always leaves at least two spaces: at width 24,
// "MAX_FRAME_RATE==60" (18 characters) becomes 24, a 23-character one 25.
std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(width, text.size() + 2), ' ');
    return text;
}

// Takes the option at argv[i] (moving i past an argument it uses); false, with problem set,
// when it is none the program knows.
bool takeOption(int argc, char** argv, int& i, CommandLine& line) {
    std::string arg = argv[i];
    std::string value;
    bool hasValue = false;
    // Only a "--" option is split, at its first '=': "--record=a.rec" gives arg "--record" and
    // value "a.rec", and the value may itself hold '='; "-x=1" stays whole and is then unknown.
    if (const std::size_t equals = arg.find('=');
        arg.starts_with("--") && equals != std::string::npos) {
        value = arg.substr(equals + 1);
        arg.resize(equals);
        hasValue = true;
    }
    if (arg == "-h") {
        arg = "--help";
    }
    const Option* option = findOption(arg);
    if (!option) {
        line.problem = "unknown option \"" + std::string(argv[i]) + "\"";
        return false;
    }
    if (*option->argument == '\0' && hasValue) {
        line.problem = "the option " + arg + " takes no value";
        return false;
    }
    if (*option->argument != '\0') {
        const std::string needs = "the option " + arg + " needs a " +
                                  (arg == "--data" ? std::string("folder") : std::string("file"));
        if (!hasValue) {
            // The option is last with no =value, as in "tarvel --record", so nothing follows to
            // take.
            if (i + 1 >= argc) {
                line.problem = needs;
                return false;
            }
            // The next argument is taken whatever it looks like, even one starting with '-', and
            // the loop in readCommandLine then skips it.
            value = argv[++i];
        }
        if (value.empty()) {
            line.problem = needs;
            return false;
        }
    }
    if (arg == "--data") {
        line.dataFolder = value;
    } else if (option->fileKey) {
        // The program moves into its data folder; the player's file is named from here.
        std::error_code error;
        // When absolute fails, the file is kept as written rather than dropped.
        const std::filesystem::path file = std::filesystem::absolute(value, error);
        line.optionPairs.emplace_back(option->fileKey, error ? value : file.string());
    } else if (arg == "--check") {
        line.check = true;
    } else if (arg == "--help") {
        line.help = true;
    } else if (arg == "--version") {
        line.version = true;
    } else if (arg == "--no-settings") {
        line.noSettings = true;
    }
    // File options list no fixed pairs; for the others their pairs are appended in table order, so
    // "--nosound --windowed" gives SOUND_ON, MUSIC_ON, then FULLSCREEN_ON.
    line.optionPairs.insert(line.optionPairs.end(), option->sets.begin(), option->sets.end());
    return true;
}

} // namespace

bool CommandLine::optionSets(const std::string& key) const {
    return std::any_of(optionPairs.begin(), optionPairs.end(),
                       [&key](const auto& pair) { return pair.first == key; });
}

CommandLine readCommandLine(int argc, char** argv, const std::string& settingsPrefix) {
    CommandLine line;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        // An empty argument has '\0' first and so is kept with the rest; a lone "-" is an unknown
        // option.
        if (argv[i][0] != '-') {
            rest.emplace_back(argv[i]);
        } else if (!takeOption(argc, argv, i, line)) {
            // The first bad option ends reading; later arguments are not looked at.
            return line;
        }
    }
    // Watching a recorded game plays no game of the player's to record.
    if (line.optionSets("RECORD_FILE") && line.optionSets("REPLAY_FILE")) {
        line.problem = "--record and --replay cannot go together: watching a recorded game "
                       "records nothing";
        return line;
    }
    std::size_t next = 0;
    // Only the first free argument may be the settings file, and only its file name is compared,
    // so dir/<prefix>x.cfg counts but a folder named with the prefix does not make its files
    // count.
    if (next < rest.size() &&
        std::filesystem::path(rest[next]).filename().string().starts_with(settingsPrefix)) {
        line.settingsFile = rest[next++];
    }
    // Checked only once the settings file is known, as --no-settings may come after it.
    if (line.noSettings && !line.settingsFile.empty()) {
        line.problem =
            "--no-settings and the settings file " + line.settingsFile + " cannot go together";
        return line;
    }
    // A pair whose value ends in ".cfg" holds the separator and so is kept as a pair, not taken
    // for the extra file.
    if (next < rest.size() && rest[next].ends_with(".cfg") &&
        rest[next].find(CFG::KEY_VALUE_SEPARATOR) == std::string::npos) {
        line.extraFile = rest[next++];
    }
    for (; next < rest.size(); ++next) {
        const std::string& arg = rest[next];
        std::vector<std::string> pair;
        // Exactly two parts with a non-empty key make a pair; pair keeps what the split gave,
        // which the branches below read to name the problem.
        if (Util::splitString(arg, CFG::KEY_VALUE_SEPARATOR, pair, true, true) == 2 &&
            !pair[0].empty()) {
            line.pairs.emplace_back(pair[0], pair[1]);
        } else if (pair.size() == 2) {
            line.problem = "\"" + arg + "\" is not used: a KEY==value pair needs its key";
            return line;
        } else if (pair.size() == 1 && arg.ends_with(".cfg")) {
            line.problem = "\"" + arg + "\" is not used: one extra .cfg file may be named, " +
                           "before any KEY==value pair";
            return line;
        } else {
            line.problem =
                "\"" + arg + "\" is not used: it is not a .cfg file nor a KEY==value pair";
            return line;
        }
    }
    return line;
}

std::string usage() {
    return "Usage: tarvel [OPTION...] [SETTINGS_<name>.cfg] [<extra>.cfg] [KEY==value ...]";
}

std::string helpText(const std::string& dataFolder, const std::string& settingsFile,
                     const std::string& configFile, const std::string& dataProblem) {
    std::string text = usage() + "\n\nTurn the cannon, fire badgers at the cows that fall from "
                                 "the sky, and keep the farm alive.\n\n"
                                 "Options (for this run only, never saved):\n";
    for (const Option& option : OPTIONS) {
        text += "  " + padded(std::string(option.name) + option.argument, 16) + option.what + "\n";
    }
    const std::string data = dataFolder.empty() ? "the data folder" : dataFolder;
    text += "\nConfiguration, strongest first:\n"
            "  1. KEY==value arguments, for this run only\n"
            "  2. the player's settings, written when the game ends:\n"
            "       " +
            (settingsFile.empty() ? "~/.config/tarvel/SETTINGS_tarvel.cfg" : settingsFile) +
            "\n"
            "  3. <extra>.cfg, whose keys replace those of the game's configuration\n"
            "  4. the game's own configuration, and " +
            configFile + ".MOD beside it:\n       " + data + "/" + configFile + "\n";
    text += "\nKeys often set, with their values in this run:\n";
    // Without a data folder no value is looked up; the caller's dataProblem says why.
    if (dataFolder.empty()) {
        text += "  (not shown: " + dataProblem + ")\n";
    } else {
        for (const auto& useful : USEFUL_KEYS) {
            std::string what = useful.what;
            if (useful.choices) {
                // For a key with choices, the value of its list key is shown after the
                // description, as LIFE_OPTION followed by LIFE_OPTIONS_LIST's value.
                what += ": " + CFG::get(useful.choices);
            }
            text += "  " + padded(std::string(useful.key) + "==" + CFG::get(useful.key), 24) +
                    what + "\n";
        }
    }
    text += "\nEvery key, what it may hold and what the game ships: docs/keys.md in the game's\n"
            "source.\n";
    text += "\nEnvironment: TARVEL_DATA names the data folder; the settings live in\n"
            "$XDG_CONFIG_HOME/tarvel (~/.config/tarvel when it is not set).\n";
    return text;
}

} // namespace GameMain
