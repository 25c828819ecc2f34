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

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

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
    if (argc > 1 && !startsWith(argv[1], "-") && startsWith(argv[1], SETTINGS_PREFIX)) {
        line.settingsFile = argv[1];
        next = 2;
    }
    if (next < argc && !startsWith(argv[next], "-") && endsWith(argv[next], ".cfg")) {
        line.extraFile = argv[next];
        ++next;
    }
    for (int i = next; i < argc; ++i) {
        const std::string arg = argv[i];
        std::vector<std::string> pair;
        if (startsWith(arg, "-")) {
            line.problem = "unknown option \"" + arg + "\"";
        } else if (Util::splitString(arg, CFG::KEY_VALUE_SEPARATOR, pair, true, true) == 2) {
            line.pairs.emplace_back(pair[0], pair[1]);
            continue;
        } else if (pair.size() == 1 && endsWith(arg, ".cfg")) {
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

int run(int argc, char** argv) {
    const CommandLine line = readCommandLine(argc, argv);
    if (!line.problem.empty()) {
        std::cerr << "tarvel: " << line.problem << "\n" << USAGE << std::endl;
        return EXIT_UNUSABLE;
    }
    CFG::Info* overrides = CFG::getDefaultOverrides();

    // 1-2: the player's settings go into the overriding store.
    const std::string& settingsFile = line.settingsFile;
    // A file that is there but cannot be read whole is not used, and the run says so: the
    // settings are then the game's defaults, and the save at the end leaves the file alone.
    CFG::WrittenEntries settings;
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

    // 3-4: the game's configuration, and an extra file of the player's.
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
        return EXIT_UNREADABLE;
    }
    if (!line.extraFile.empty()) {
        if (!Files::TextFile::loadProblem(line.extraFile).empty()) {
            std::cerr << "Can't read configuration file " << line.extraFile << "\n";
            return EXIT_UNREADABLE;
        }
        CFG::addConfig(line.extraFile);
    }

    // 5: KEY==value arguments override everything, for this run only.
    for (const auto& [key, value] : line.pairs) {
        CFG::addRunOverride(key, value);
    }

    // 6-9: the hub, the window and the renderer.
    CFG::InfoParser& cfg = CFG::parser();
    Game::GameManager gameManager(&argc, argv);
    const unsigned long clearColor = cfg.getNumber<unsigned long>("CLEAR_COLOR", 16);
    const bool fullscreen = cfg.getFlag("FULLSCREEN_ON");
    std::string problem;
    const int width =
        windowSide("SCREEN_WIDTH", "width", settings, settingsFile, line.extraFile, problem);
    const int height = problem.empty() ? windowSide("SCREEN_HEIGHT", "height", settings,
                                                    settingsFile, line.extraFile, problem)
                                       : 0;
    if (!problem.empty()) {
        std::cerr << "Can't open the window: " << problem << std::endl;
        return EXIT_UNUSABLE;
    }
    Game::GLFWApp windowApp(TITLE, width, height, fullscreen, clearColor, true, &argc, argv);
    gameManager.setWindowApp(&windowApp);

    Render::ViewData viewData;
    viewData.minZ = cfg.getNumber<float>("MIN_Z");
    viewData.maxZ = cfg.getNumber<float>("MAX_Z");
    viewData.fov = cfg.getNumber<float>("FOV");
    viewData.x = 0;
    viewData.y = 0;
    viewData.width = width;
    viewData.height = height;
    viewData.xScale = 1.0f;
    viewData.yScale = 1.0f;
    viewData.vsync = cfg.getFlag("VSYNC_ON") ? 1 : 0;
    viewData.is3D = cfg.getFlag("IS_3D");
    OGL::Controller renderController(viewData);
    gameManager.setRenderController(&renderController);

    // 10: what the machine can do, unless the configuration says otherwise.
    for (const auto& ability : ABILITIES) {
        const bool have = renderController.haveAbility(ability.id);
        const std::string key = std::string("HAVE_") + ability.name;
        if (CFG::get(key).empty()) {
            overrides->add(key, have ? "YES" : "NO");
        }
    }

    // 11: listed keys become visible, unchanged, to every store below the overriding one.
    std::vector<std::string> globalKeys;
    cfg.getStrings("GLOBAL_KEYS", globalKeys);
    for (const std::string& key : globalKeys) {
        if (overrides->get(key).empty()) {
            overrides->add(key, CFG::get(key));
        }
    }

    if (reportStartUp()) {
        return 0;
    }

    // 12-14: sound, the game's states, and the main loop.
    SAL::salController soundController;
    gameManager.setSoundController(&soundController);
    std::unique_ptr<Game::LogicController> logic(makeMainLogicController(&argc, argv, gameManager));
    gameManager.setLogicController(logic.get());
    gameManager.run(&argc, argv);

    // 15: the states first, then the rest in the reverse order of their making.
    logic.reset();
    gameManager.setLogicController(nullptr);
    finishMainRun(gameManager);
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
