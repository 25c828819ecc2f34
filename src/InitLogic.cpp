#include "InitLogic.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "CowCreator.h"
#include "Devices/DeviceRegistry.h"
#include "Devices/Joypad.h"
#include "Devices/Mouse.h"
#include "Font/FontManager.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "Game/SoundManager.h"
#include "GameGraphics.h"
#include "GameHelper/ScreenImageMaker.h"
#include "Globals.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/I_RenderController.h"
#include "ScreenAreaRenderer.h"
#include "Settings.h"
#include "ShaderProgramMaker.h"
#include "Util/Fatal.h"

namespace Tarvel {

InitLogic::InitLogic(Game::GameManager* gameManager) : gameManager(gameManager) {
    Globals::instance().gameManager = gameManager;
}

InitLogic::~InitLogic() {
    Globals& globals = Globals::instance();
    // Reverse order of making: the graphics before the model system whose meshes they use.
    if (modelSystem) {
        globals.logicController = nullptr;
    }
    if (screenImageMaker) {
        globals.screenImageMaker = nullptr;
        screenImageMaker.reset();
    }
    if (screenAreaRenderer) {
        globals.screenAreaRenderer = nullptr;
        screenAreaRenderer.reset();
    }
    if (soundManager) {
        globals.soundManager = nullptr;
        soundManager.reset();
    }
    if (gameGraphics) {
        globals.gameGraphics = nullptr;
        gameGraphics.reset();
    }
    if (modelSystem) {
        globals.modelSystem = nullptr;
        modelSystem.reset();
    }
    if (fontManager) {
        globals.fontManager = nullptr;
        fontManager.reset();
    }
    if (joypad) {
        Devices::setJoypad(nullptr);
        joypad.reset();
    }
    if (mouse) {
        Devices::setMouse(nullptr);
        mouse.reset();
    }
    if (globals.gameManager == gameManager) {
        globals.gameManager = nullptr;
    }
}

void InitLogic::setPause(bool) {}

void InitLogic::onEnter(const std::string&, const std::string&) {
    // The services exist once per run.
    if (modelSystem) {
        return;
    }
    // A herd table that cannot be read would otherwise stop the game only when its level
    // comes, or make the level endless.
    if (const std::string problem = CowCreator::checkHerdTables(); !problem.empty()) {
        FATAL_ABORT(problem);
    }
    Globals& globals = Globals::instance();
    const CFG::InfoParser& cfg = CFG::parser();

    int width = 0;
    int height = 0;
    gameManager->getScreenSize(width, height);
    mouse = std::make_unique<Devices::Mouse>(width, height);
    Devices::setMouse(mouse.get());
    joypad = std::make_unique<Devices::Joypad>();
    Devices::setJoypad(joypad.get());

    fontManager = std::make_unique<FontFTGL::FontManager>(cfg.get("FONTS_DIR"));
    globals.fontManager = fontManager.get();

    // Without a program maker the model system makes GLSL programs, which only a machine
    // with shaders can run; the game's own maker makes software ones.
    MatSys::I_ShaderProgramMaker* programMaker = nullptr;
    if (!(cfg.getFlag("USE_SHADERS") && cfg.getFlag("HAVE_SHADERS"))) {
        programMaker = new ShaderProgramMaker;
    }
    modelSystem = std::make_unique<ModelSys::ModelSystemFacade>(
        cfg.get("MODEL_LOAD_DIR"), cfg.get("MATERIALS_CFG"), gameManager->getRenderController(),
        programMaker);
    globals.modelSystem = modelSystem.get();

    gameGraphics = std::make_unique<GameGraphics>();
    globals.gameGraphics = gameGraphics.get();
    gameGraphics->init();

    soundManager = std::make_unique<Game::SoundManager>(gameManager->getSoundController(),
                                                        cfg.get("SOUNDS_CFG"));
    globals.soundManager = soundManager.get();
    Settings& settings = Settings::instance();
    settings.setSoundOn(settings.getSoundOn());
    settings.setMusicOn(settings.getMusicOn());

    screenAreaRenderer = std::make_unique<ScreenAreaRenderer>();
    globals.screenAreaRenderer = screenAreaRenderer.get();

    // The quad belongs to the model system, like every model that lives as long as it.
    modelSystem->setFacadeOwnsModels(true);
    ModelSys::Model* quad =
        modelSystem->makeViaModelFile(cfg.get("SCREEN_IMAGE_MODEL"), cfg.get("SCREEN_IMAGE_FILE"));
    modelSystem->setFacadeOwnsModels(false);
    screenImageMaker =
        std::make_unique<GameHelper::ScreenImageMaker>(gameManager, modelSystem.get(), quad);
    globals.screenImageMaker = screenImageMaker.get();

    globals.logicController =
        dynamic_cast<Game::LogicController*>(gameManager->getLogicController());

    // A style played by pointing: mouse aiming comes on as a setting of the player's, which
    // the options can still turn off and which is saved; a style given for this run only
    // turns it on for this run only.
    if (cfg.get("GAME_STYLE") == "HEADTRACKER") {
        std::string styleBefore;
        if (CFG::getBeforeRunOverride("GAME_STYLE", styleBefore)) {
            CFG::getDefaultOverrides()->add("MOUSE_AIM_ON", "YES");
        } else {
            settings.setMouseAimOn(true);
        }
    }
    const std::string bestScore = cfg.get("BEST_SCORE");
    Globals::VARS.bestScore = bestScore.empty() ? 0 : cfg.getNumber<int>("BEST_SCORE");
}

std::string InitLogic::onUpdate(long) {
    return "DONE";
}

void InitLogic::doExit(const std::string&) {}

} // namespace Tarvel
