// The program's entry point: command line and configuration, the five top-level objects,
// the run, and the teardown.
#include "CFG/FileProblem.h"
#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "CFG/WrittenEntries.h"
#include "Files/TextFile.h"
#include "Game/GAME_MAIN/GameMain.h"
#include "Game/GLFWApp/GLFWApp.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "Render/OGL/Controller.h"
#include "Render/ViewData.h"
#include "SAL/salController.h"
#include "Util/ConversionError.h"
#include "Util/StrToNum.h"
#include "Util/StringUtils.h"
#include "Util/Warning.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string CONFIG_FILE = "tarvel.cfg";
const std::string SETTINGS_PREFIX = "SETTINGS_";
const std::string TITLE = "Project: Tarvel v0.91";
const std::string USAGE = "Usage: tarvel [SETTINGS_<name>.cfg] [<extra>.cfg] [KEY==value ...]";
// A window side outside these bounds is refused: below, the window is too small to show a
// game; above, it is beyond what OpenGL drivers can draw into (and what X accepts).
constexpr int MIN_WINDOW_SIDE = 64;
constexpr int MAX_WINDOW_SIDE = 16384;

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

// The command line, sorted before anything is read: the settings file, the extra file and
// the KEY==value pairs, or what is wrong with it.
struct CommandLine {
    std::string settingsFile = SETTINGS_PREFIX + CONFIG_FILE;
    std::string extraFile;
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string problem;
};

CommandLine readCommandLine(int argc, char** argv) {
    CommandLine line;
    int next = 1;
    if (argc > 1 && std::string(argv[1]).starts_with(SETTINGS_PREFIX)) {
        line.settingsFile = argv[1];
        next = 2;
    }
    if (next < argc && !std::string(argv[next]).starts_with("-") &&
        std::string(argv[next]).ends_with(".cfg")) {
        line.extraFile = argv[next];
        ++next;
    }
    for (int i = next; i < argc; ++i) {
        const std::string arg = argv[i];
        std::vector<std::string> pair;
        if (arg.starts_with("-")) {
            line.problem = "unknown option \"" + arg + "\"";
        } else if (Util::splitString(arg, CFG::KEY_VALUE_SEPARATOR, pair, true, true) == 2) {
            line.pairs.emplace_back(pair[0], pair[1]);
            continue;
        } else if (pair.size() == 1 && arg.ends_with(".cfg")) {
            line.problem = "\"" + arg + "\" is not used: one extra .cfg file may be named, " +
                           "before any KEY==value pair";
        } else {
            line.problem =
                "\"" + arg + "\" is not used: it is not a .cfg file nor a KEY==value pair";
        }
        return line;
    }
    return line;
}

// The window's width or height, checked. A value from the player's settings file that is no
// usable size falls back to the game's own, with a warning; from anywhere else it is refused
// (problem says why).
int windowSide(const std::string& key, const std::string& what, const CFG::WrittenEntries& settings,
               const std::string& settingsFile, const std::string& extraFile,
               std::string& problem) {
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
    const std::string value = CFG::get(key);
    std::string before;
    const bool fromCommandLine = CFG::getBeforeRunOverride(key, before);
    const bool fromSettings = !fromCommandLine && settings.entries().count(key) &&
                              !CFG::getDefaultOverrides()->get(key).empty();
    int side = 0;
    if (!fromSettings) {
        // Text that is no number at all is the configuration reader's error, as for any key.
        side = CFG::parser().getNumber<int>(key);
    }
    if (usable(value, side)) {
        return side;
    }
    if (fromCommandLine) {
        problem = key + CFG::KEY_VALUE_SEPARATOR + value + " on the command line: the window " +
                  what + " must be " + bounds;
        return 0;
    }
    CFG::Info game;
    game.addConfig(CONFIG_FILE);
    if (!extraFile.empty()) {
        game.addConfig(extraFile);
    }
    const std::string gameValue = game.get(key);
    if (fromSettings && usable(gameValue, side)) {
        Util::warnOnce(key + " " + CFG::KEY_VALUE_SEPARATOR + " " + value +
                       " in the settings file " + settingsFile + " is no window " + what +
                       " (it must be " + bounds + "); using the game's " + std::to_string(side) +
                       " instead");
        CFG::getDefaultOverrides()->add(key, gameValue);
        return side;
    }
    problem = key + " " + CFG::KEY_VALUE_SEPARATOR + " " + gameValue + " in " +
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
    switch (settings.read(settingsFile)) {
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
bool readConfiguration(const std::string& extraFile) {
    if (!CFG::setConfig(CONFIG_FILE)) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::current_path(error);
        std::cerr << "Can't read the game's configuration file " << CONFIG_FILE << " in "
                  << (error ? std::string("the current folder") : folder.string()) << ": "
                  << CFG::fileProblem(CONFIG_FILE) << "."
                  << (std::filesystem::exists(CONFIG_FILE, error)
                          ? ""
                          : " The game starts inside its data folder (scripts/play starts it "
                            "there).")
                  << std::endl;
        return false;
    }
    if (!extraFile.empty()) {
        if (!Files::TextFile::loadProblem(extraFile).empty()) {
            std::cerr << "Can't read configuration file " << extraFile << "\n";
            return false;
        }
        CFG::addConfig(extraFile);
    }
    return true;
}

// The window's width and height; false, said why, when either is refused.
bool windowSize(const CommandLine& line, const CFG::WrittenEntries& settings, int& width,
                int& height) {
    std::string problem;
    width =
        windowSide("SCREEN_WIDTH", "width", settings, line.settingsFile, line.extraFile, problem);
    height = problem.empty() ? windowSide("SCREEN_HEIGHT", "height", settings, line.settingsFile,
                                          line.extraFile, problem)
                             : 0;
    if (!problem.empty()) {
        std::cerr << "Can't open the window: " << problem << std::endl;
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
    gameManager.run(argc, argv);

    logic.reset();
    gameManager.setLogicController(nullptr);
    finishMainRun(gameManager);
}

int run(int argc, char** argv) {
    const CommandLine line = readCommandLine(argc, argv);
    if (!line.problem.empty()) {
        std::cerr << "tarvel: " << line.problem << "\n" << USAGE << std::endl;
        return EXIT_UNUSABLE;
    }
    CFG::WrittenEntries settings;
    readSettings(line.settingsFile, settings);
    if (!readConfiguration(line.extraFile)) {
        return EXIT_UNREADABLE;
    }
    // KEY==value arguments override everything, for this run only.
    for (const auto& [key, value] : line.pairs) {
        CFG::addRunOverride(key, value);
    }

    CFG::InfoParser& cfg = CFG::parser();
    Game::GameManager gameManager(&argc, argv);
    const unsigned long clearColor = cfg.getNumber<unsigned long>("CLEAR_COLOR", 16);
    const bool fullscreen = cfg.getFlag("FULLSCREEN_ON");
    int width = 0;
    int height = 0;
    if (!windowSize(line, settings, width, height)) {
        return EXIT_UNUSABLE;
    }
    Game::GLFWApp windowApp(TITLE, width, height, fullscreen, clearColor, true, &argc, argv);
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
        std::cerr << error.what() << std::endl;
        return EXIT_UNUSABLE;
    }
}
