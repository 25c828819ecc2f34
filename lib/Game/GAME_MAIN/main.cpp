// The program's entry point: command line and configuration, the five top-level objects,
// the run, and the teardown.
#include "CFG/FileProblem.h"
#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "CFG/WrittenEntries.h"
#include "Files/TextFile.h"
#include "Game/GAME_MAIN/CommandLine.h"
#include "Game/GAME_MAIN/GameMain.h"
#include "Game/GAME_MAIN/Locations.h"
#include "Game/GLFWApp/GLFWApp.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "Game/SettingsCheck.h"
#include "Game/StopSignals.h"
#include "Render/OGL/Controller.h"
#include "Render/ViewData.h"
#include "SAL/salController.h"
#include "Util/ConversionError.h"
#include "Util/StrToNum.h"
#include "Util/StringUtils.h"
#include "Util/Warning.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string CONFIG_FILE = "tarvel.cfg";
const std::string SETTINGS_PREFIX = "SETTINGS_";
const std::string TITLE = "Project: Tarvel v0.91";
// A window side outside these bounds is refused: below, the window is too small to show a
// game; above, it is beyond what OpenGL drivers can draw into (and what X accepts).
constexpr int MIN_WINDOW_SIDE = 64;
constexpr int MAX_WINDOW_SIDE = 16384;
// Enough for smooth play; a display whose vertical sync works paces the game itself.
constexpr int DEFAULT_FRAME_RATE_LIMIT = 60;

// Exit statuses: a file named on the command line or the game's configuration that cannot be
// read, and a command line or value the program cannot use.
constexpr int EXIT_UNREADABLE = 1;
constexpr int EXIT_UNUSABLE = 2;

// Optional abilities, in the order they are asked about.
const struct {
    int id;
    const char* name;
} ABILITIES[] = {
    {Render::I_RenderAbilities::ABILITY_SHADERS, "SHADERS"},
    {Render::I_RenderAbilities::ABILITY_NPOT_TEXTURES, "NPOT_TEXTURES"},
    {Render::I_RenderAbilities::ABILITY_VBOS, "VBOS"},
    {Render::I_RenderAbilities::ABILITY_FBOS, "FBOS"},
    {Render::I_RenderAbilities::ABILITY_PBOS, "PBOS"},
    {Render::I_RenderAbilities::ABILITY_FRAME_BLIT, "FRAME_BLIT"},
};

using GameMain::CommandLine;

// Where the run's files are: the data folder, which becomes the working folder (paths in the
// configuration are relative to it), and the player's files, which the player named from the
// folder they started in. False, said why, when the run cannot go on.
struct Places {
    std::string dataFolder;
    std::string settingsFile;
    std::string extraFile;
};

// The window's width or height, checked. A value from the player's settings file that is no
// usable size is refused (Game::SettingsCheck): the game's own is used; from anywhere else it is
// refused (problem says why).
int windowSide(const std::string& key, const std::string& what, const std::string& settingsFile,
               const std::string& extraFile, std::string& problem) {
    auto usable = [](const std::string& text, int& side) {
        try {
            side = Util::strToNum<int>(text, 10);
        } catch (const Util::ConversionError&) {
            return false;
        }
        return side >= MIN_WINDOW_SIDE && side <= MAX_WINDOW_SIDE;
    };
    const std::string bounds =
        std::to_string(MIN_WINDOW_SIDE) + " to " + std::to_string(MAX_WINDOW_SIDE) + " pixels";
    int side = 0;
    if (Game::SettingsCheck::fromSettingsFile(key) && !usable(CFG::get(key), side)) {
        Game::SettingsCheck::refuse(settingsFile, key,
                                    CFG::get(key) + " is no window " + what + " (" + bounds + ")");
    }
    const std::string value = CFG::get(key);
    std::string before;
    const bool fromCommandLine = CFG::getBeforeRunOverride(key, before);
    // Text that is no number at all is the configuration reader's error, as for any key.
    side = CFG::parser().getNumber<int>(key);
    if (usable(value, side)) {
        return side;
    }
    if (fromCommandLine) {
        problem = key + CFG::KEY_VALUE_SEPARATOR + value + " on the command line: the window " +
                  what + " must be " + bounds;
        return 0;
    }
    problem = key + " " + CFG::KEY_VALUE_SEPARATOR + " " + value + " in " +
              (extraFile.empty() ? CONFIG_FILE : CONFIG_FILE + " or " + extraFile) +
              ": the window " + what + " must be " + bounds;
    return 0;
}

// For checking start-up from outside: the keys named by "STARTUP_REPORT_KEYS" are written as
// they are seen once start-up is done, and "STARTUP_REPORT_EXIT" ends the program there.
bool reportStartUp() {
    std::vector<std::string> keys;
    CFG::parser().getStrings("STARTUP_REPORT_KEYS", keys);
    for (const std::string& key : keys) {
        std::cerr << "STARTUP: " << key << "=" << CFG::get(key) << "\n";
    }
    return CFG::parser().getFlag("STARTUP_REPORT_EXIT");
}

// The player's settings go into the overriding store. A file that is there but cannot be read
// whole is not used, and the run says so: the settings are then the game's defaults, and the
// save at the end leaves the file alone.
void readSettings(const std::string& settingsFile, CFG::WrittenEntries& settings) {
    CFG::Info* overrides = CFG::getDefaultOverrides();
    switch (settingsFile.empty() ? CFG::WrittenEntries::Status::NONE
                                 : settings.read(settingsFile)) {
    case CFG::WrittenEntries::Status::READ:
        overrides->addConfig(settingsFile);
        break;
    case CFG::WrittenEntries::Status::NONE:
        break;
    case CFG::WrittenEntries::Status::UNREADABLE:
    case CFG::WrittenEntries::Status::MALFORMED:
        std::cerr << "Can't read the settings file " << settingsFile << ": " << settings.problem()
                  << ". Playing with the default settings; the file will not be overwritten."
                  << std::endl;
        break;
    }
    overrides->add("SETTINGS_FILE", settingsFile);
}

// The game's configuration, and an extra file of the player's; false, said why, when either
// does not read.
bool readConfiguration(const std::string& dataFolder, const std::string& extraFile) {
    if (!CFG::setConfig(CONFIG_FILE)) {
        std::cerr << "Can't read the game's configuration file " << CONFIG_FILE << " in "
                  << dataFolder << ": " << CFG::fileProblem(CONFIG_FILE) << "." << std::endl;
        return false;
    }
    if (!extraFile.empty()) {
        if (const std::string problem = Files::TextFile::loadProblem(extraFile); !problem.empty()) {
            std::cerr << "Can't read configuration file " << extraFile << ": " << problem << "\n";
            return false;
        }
        CFG::addConfig(extraFile);
    }
    return true;
}

// Names every problem of the configuration once; false when one of them is an error, which the
// game cannot run with.
bool reportProblems(const CFG::Problems& problems) {
    for (const CFG::Problem& problem : problems) {
        std::cerr << problem.text() << "\n";
    }
    if (CFG::hasError(problems)) {
        std::cerr << "tarvel: the game cannot start with the configuration above (tarvel --check "
                     "names every problem; docs/keys.md lists every key)"
                  << std::endl;
        return false;
    }
    return true;
}

// What --check found, with a summary; the exit status: 0 when it found nothing at all.
int reportCheck(const CFG::Problems& problems) {
    for (const CFG::Problem& problem : problems) {
        std::cout << problem.text() << "\n";
    }
    const auto errors =
        std::count_if(problems.begin(), problems.end(),
                      [](const CFG::Problem& problem) { return problem.isError(); });
    const auto warnings = static_cast<long>(problems.size()) - errors;
    std::cout << "tarvel --check: " << errors << (errors == 1 ? " error, " : " errors, ")
              << warnings << (warnings == 1 ? " warning" : " warnings") << std::endl;
    return problems.empty() ? 0 : EXIT_UNREADABLE;
}

// The window's width and height; false, said why, when either is refused.
bool windowSize(const Places& places, int& width, int& height) {
    std::string problem;
    width = windowSide("SCREEN_WIDTH", "width", places.settingsFile, places.extraFile, problem);
    height = problem.empty() ? windowSide("SCREEN_HEIGHT", "height", places.settingsFile,
                                          places.extraFile, problem)
                             : 0;
    if (!problem.empty()) {
        std::cerr << "Can't open the window: " << problem << std::endl;
        return false;
    }
    return true;
}

// "MAX_FRAME_RATE": the frames per second the window draws at most, 0 for no limit, 60 when
// the configuration does not say; false, said why, for a negative one. One from the player's
// settings file that is no such number is refused (Game::SettingsCheck): the game's is used.
bool readFrameRateLimit(const std::string& settingsFile, int& limit) {
    const std::string key = "MAX_FRAME_RATE";
    if (Game::SettingsCheck::fromSettingsFile(key)) {
        const std::string value = Util::trim(CFG::get(key));
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), limit);
        if (error != std::errc() || end != value.data() + value.size() || limit < 0) {
            Game::SettingsCheck::refuse(
                settingsFile, key,
                value + " is no frame rate (a whole number of frames per second, 0 for no limit)",
                std::to_string(DEFAULT_FRAME_RATE_LIMIT));
        }
    }
    limit = CFG::get("MAX_FRAME_RATE").empty() ? DEFAULT_FRAME_RATE_LIMIT
                                               : CFG::parser().getNumber<int>("MAX_FRAME_RATE");
    if (limit < 0) {
        std::cerr << "Can't limit the frame rate: MAX_FRAME_RATE " << CFG::KEY_VALUE_SEPARATOR
                  << " " << limit << " must be 0 (no limit) or more" << std::endl;
        return false;
    }
    return true;
}

// The projection and a viewport over the whole window.
Render::ViewData viewDataFromConfig(int width, int height) {
    const CFG::InfoParser& cfg = CFG::parser();
    return Render::ViewData{
        .minZ = cfg.getNumber<float>("MIN_Z"),
        .maxZ = cfg.getNumber<float>("MAX_Z"),
        .fov = cfg.getNumber<float>("FOV"),
        .x = 0,
        .y = 0,
        .width = width,
        .height = height,
        .xScale = 1.0f,
        .yScale = 1.0f,
        .vsync = cfg.getFlag("VSYNC_ON") ? 1 : 0,
        .is3D = cfg.getFlag("IS_3D"),
    };
}

// What the machine can do becomes "HAVE_<ability>", unless the configuration says otherwise.
void recordAbilities(Render::I_RenderAbilities& abilities) {
    CFG::Info* overrides = CFG::getDefaultOverrides();
    for (const auto& ability : ABILITIES) {
        const bool have = abilities.haveAbility(ability.id);
        const std::string key = std::string("HAVE_") + ability.name;
        if (CFG::get(key).empty()) {
            overrides->add(key, have ? "YES" : "NO");
        }
    }
}

// The keys listed in "GLOBAL_KEYS" become visible, unchanged, to every store below the
// overriding one.
void publishGlobalKeys() {
    CFG::Info* overrides = CFG::getDefaultOverrides();
    std::vector<std::string> globalKeys;
    CFG::parser().getStrings("GLOBAL_KEYS", globalKeys);
    for (const std::string& key : globalKeys) {
        if (overrides->get(key).empty()) {
            overrides->add(key, CFG::get(key));
        }
    }
}

// Sound, the game's states and the main loop, then the states first and the rest in the
// reverse order of their making.
void playGame(int* argc, char** argv, Game::GameManager& gameManager) {
    SAL::salController soundController;
    gameManager.setSoundController(&soundController);
    std::unique_ptr<Game::LogicController> logic(makeMainLogicController(argc, argv, gameManager));
    gameManager.setLogicController(logic.get());
    // From here a logout or Ctrl+C ends the run the normal way, which saves.
    Game::StopSignals::install();
    gameManager.run(argc, argv);
    if (const int signal = Game::StopSignals::requested(); signal != 0) {
        std::cerr << "tarvel: " << strsignal(signal) << ": leaving as a closed window does"
                  << std::endl;
    }

    logic.reset();
    gameManager.setLogicController(nullptr);
    finishMainRun(gameManager);
}

bool findPlaces(const CommandLine& line, Places& places, std::string& problem) {
    places.dataFolder = GameMain::findDataFolder(line.dataFolder, CONFIG_FILE, problem);
    if (places.dataFolder.empty()) {
        return false;
    }
    if (line.noSettings || line.check) {
        // A game maker trying or checking their files: no settings file, so nothing is read or
        // saved.
    } else if (!line.settingsFile.empty()) {
        places.settingsFile = GameMain::fromWorkingFolder(line.settingsFile);
    } else {
        std::string noSettings;
        places.settingsFile =
            GameMain::playerSettingsFile(SETTINGS_PREFIX + CONFIG_FILE, noSettings);
        if (!noSettings.empty()) {
            Util::warnOnce(noSettings + "; playing with the default settings, which are not saved");
        }
    }
    if (!line.extraFile.empty()) {
        places.extraFile = GameMain::fromWorkingFolder(line.extraFile);
    }
    if (::chdir(places.dataFolder.c_str()) != 0) {
        problem = "can't enter the data folder " + places.dataFolder + ": " + std::strerror(errno);
        return false;
    }
    // Earlier versions kept the settings in the data folder. Help and watching a replay only
    // read.
    if (line.settingsFile.empty() && !line.noSettings && !line.check && !line.help &&
        !line.optionSets("REPLAY_FILE")) {
        if (const std::string carried = GameMain::carryOverSettings(
                places.dataFolder + "/" + SETTINGS_PREFIX + CONFIG_FILE, places.settingsFile);
            !carried.empty()) {
            std::cerr << carried << std::endl;
        }
    }
    return true;
}

// KEY==value arguments and then options override everything, for this run only. An option's
// value is a file name, which need not be UTF-8.
void addRunOverrides(const CommandLine& line) {
    for (const auto& [key, value] : line.pairs) {
        CFG::addRunOverride(key, value);
    }
    for (const auto& [key, value] : line.optionPairs) {
        CFG::addRunOverride(key, value, false);
    }
}

int run(int argc, char** argv) {
    const CommandLine line = GameMain::readCommandLine(argc, argv, SETTINGS_PREFIX);
    if (!line.problem.empty()) {
        std::cerr << "tarvel: " << line.problem << "\n" << GameMain::usage() << std::endl;
        return EXIT_UNUSABLE;
    }
    if (line.version) {
        std::cout << "tarvel " << TARVEL_VERSION << std::endl;
        return 0;
    }
    Places places;
    std::string problem;
    if (!findPlaces(line, places, problem)) {
        if (line.help) {
            std::cout << GameMain::helpText("", places.settingsFile, CONFIG_FILE, problem);
            return 0;
        }
        std::cerr << "tarvel: " << problem << std::endl;
        return EXIT_UNREADABLE;
    }
    CFG::WrittenEntries settings;
    readSettings(places.settingsFile, settings);
    if (!readConfiguration(places.dataFolder, places.extraFile)) {
        if (line.help) {
            std::cout << GameMain::helpText("", places.settingsFile, CONFIG_FILE,
                                            "the configuration cannot be read");
            return 0;
        }
        return EXIT_UNREADABLE;
    }
    addRunOverrides(line);
    if (line.help) {
        std::cout << GameMain::helpText(places.dataFolder, places.settingsFile, CONFIG_FILE, "");
        return 0;
    }
    if (line.check) {
        return reportCheck(checkMainConfiguration(true));
    }
    if (!reportProblems(checkMainConfiguration(false))) {
        return EXIT_UNREADABLE;
    }

    if (const std::string prepared = prepareMainRun(); !prepared.empty()) {
        std::cerr << "tarvel: " << prepared << std::endl;
        return EXIT_UNREADABLE;
    }

    CFG::InfoParser& cfg = CFG::parser();
    Game::GameManager gameManager(&argc, argv);
    const unsigned long clearColor = cfg.getNumber<unsigned long>("CLEAR_COLOR", 16);
    const bool fullscreen = cfg.getFlag("FULLSCREEN_ON");
    int width = 0;
    int height = 0;
    if (!windowSize(places, width, height)) {
        return EXIT_UNUSABLE;
    }
    int frameRateLimit = 0;
    if (!readFrameRateLimit(places.settingsFile, frameRateLimit)) {
        return EXIT_UNUSABLE;
    }
    // Counting the writes per pixel needs a stencil buffer, which the game does not use.
    if (cfg.getFlag("OVERDRAW_REPORT")) {
        Game::GLFWApp::setStencilBits(8);
    }
    Game::GLFWApp windowApp(TITLE, width, height, fullscreen, clearColor, true, &argc, argv);
    windowApp.setFrameRateLimit(frameRateLimit);
    gameManager.setWindowApp(&windowApp);
    OGL::Controller renderController(viewDataFromConfig(width, height), &windowApp);
    gameManager.setRenderController(&renderController);

    recordAbilities(renderController);
    publishGlobalKeys();
    if (reportStartUp()) {
        return 0;
    }
    playGame(&argc, argv, gameManager);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const Util::ConversionError& error) {
        // A value of the configuration the game cannot run with.
        std::cerr << error.what() << std::endl;
        return EXIT_UNREADABLE;
    }
}
