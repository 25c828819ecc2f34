// The program's entry point: command line and configuration, the five top-level objects,
// the run, and the teardown.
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
#include "Util/StringUtils.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string CONFIG_FILE = "tarvel.cfg";
const std::string SETTINGS_PREFIX = "SETTINGS_";
const std::string TITLE = "Project: Tarvel v0.91";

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
    CFG::Info* overrides = CFG::getDefaultOverrides();

    // 1-2: the player's settings go into the overriding store.
    int next = 1;
    std::string settingsFile = SETTINGS_PREFIX + CONFIG_FILE;
    if (argc > 1 && !startsWith(argv[1], "-") && startsWith(argv[1], SETTINGS_PREFIX)) {
        settingsFile = argv[1];
        next = 2;
    }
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
    CFG::setConfig(CONFIG_FILE);
    if (next < argc && !startsWith(argv[next], "-") && endsWith(argv[next], ".cfg")) {
        if (Files::TextFile::size(argv[next]) <= 0) {
            std::cerr << "Can't read configuration file " << argv[next] << "\n";
            return 1;
        }
        CFG::addConfig(argv[next]);
        ++next;
    }

    // 5: KEY==value arguments override everything, for this run only.
    for (int i = next; i < argc; ++i) {
        if (startsWith(argv[i], "-")) {
            continue;
        }
        std::vector<std::string> pair;
        if (Util::splitString(argv[i], CFG::KEY_VALUE_SEPARATOR, pair, true, true) == 2) {
            CFG::addRunOverride(pair[0], pair[1]);
        }
    }

    // 6-9: the hub, the window and the renderer.
    CFG::InfoParser& cfg = CFG::parser();
    Game::GameManager gameManager(&argc, argv);
    const unsigned long clearColor = cfg.getNumber<unsigned long>("CLEAR_COLOR", 16);
    const bool fullscreen = cfg.getFlag("FULLSCREEN_ON");
    const int height = cfg.getNumber<int>("SCREEN_HEIGHT");
    const int width = cfg.getNumber<int>("SCREEN_WIDTH");
    Game::GLFWApp windowApp(TITLE, width, height, fullscreen, clearColor, true, &argc, argv);
    gameManager.setWindowApp(&windowApp);

    Render::ViewData viewData;
    viewData.minZ = cfg.getNumber<float>("MIN_Z");
    viewData.maxZ = cfg.getNumber<float>("MAX_Z");
    viewData.fov = cfg.getNumber<float>("FOV");
    viewData.x = 0;
    viewData.y = 0;
    viewData.width = cfg.getNumber<int>("SCREEN_WIDTH");
    viewData.height = cfg.getNumber<int>("SCREEN_HEIGHT");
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
        return 2;
    }
}
