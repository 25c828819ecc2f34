/*
 * Builds the game-wide services on the first entry (input devices, fonts, the model system,
 * graphics, sound and screen rendering), keeps each in a unique_ptr here and publishes it in
 * Globals, where the later states find it. The destructor clears each Globals entry before
 * deleting its service, in the reverse order of their making, and onUpdate leaves the state on its
 * first call.
 */
#include "states/InitLogic.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "CFG/InfoParser.h"
#include "Devices/DeviceRegistry.h"
#include "Devices/Joypad.h"
#include "Devices/Mouse.h"
#include "Font/FontManager.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "Game/SoundManager.h"
#include "GameHelper/ScreenImageMaker.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/I_RenderController.h"
#include "Util/Fatal.h"
#include "profile/Settings.h"
#include "rules/Globals.h"
#include "view/GameGraphics.h"
#include "view/ScreenAreaRenderer.h"
#include "view/ShaderProgramMaker.h"

namespace Tarvel {

InitLogic::InitLogic(Game::GameManager* gameManager) : m_gameManager(gameManager) {
    // Set at construction rather than in onEnter, so Globals holds the game manager before any
    // state is entered.
    Globals::instance().gameManager = gameManager;
}

InitLogic::~InitLogic() {
    Globals& globals = Globals::instance();
    // Reverse order of making: the graphics before the model system whose meshes they use.
    if (m_modelSystem) {
        globals.logicController = nullptr;
    }
    if (m_screenImageMaker) {
        globals.screenImageMaker = nullptr;
        m_screenImageMaker.reset();
    }
    if (m_screenAreaRenderer) {
        globals.screenAreaRenderer = nullptr;
        m_screenAreaRenderer.reset();
    }
    if (m_soundManager) {
        globals.soundManager = nullptr;
        m_soundManager.reset();
    }
    if (m_gameGraphics) {
        globals.gameGraphics = nullptr;
        m_gameGraphics.reset();
    }
    if (m_modelSystem) {
        globals.modelSystem = nullptr;
        m_modelSystem.reset();
    }
    if (m_fontManager) {
        globals.fontManager = nullptr;
        m_fontManager.reset();
    }
    if (m_joypad) {
        Devices::setJoypad(nullptr);
        m_joypad.reset();
    }
    if (m_mouse) {
        Devices::setMouse(nullptr);
        m_mouse.reset();
    }
    // Cleared only while it is still this state's manager, so a pointer stored there since then by
    // another owner stays.
    if (globals.gameManager == m_gameManager) {
        globals.gameManager = nullptr;
    }
}

void InitLogic::onEnter(const std::string&, const std::string&) {
    // The services exist once per run.
    if (m_modelSystem) {
        // m_modelSystem stands for all the services: once set, a previous entry built them.
        return;
    }
    Globals& globals = Globals::instance();
    const CFG::InfoParser& cfg = CFG::parser();

    int width = 0;
    int height = 0;
    m_gameManager->getScreenSize(width, height);
    // The mouse is made with the window size the game manager reports at this moment.
    m_mouse = std::make_unique<Devices::Mouse>(width, height);
    Devices::setMouse(m_mouse.get());
    m_joypad = std::make_unique<Devices::Joypad>();
    Devices::setJoypad(m_joypad.get());

    m_fontManager = std::make_unique<FontFTGL::FontManager>(cfg.get("FONTS_DIR"));
    globals.fontManager = m_fontManager.get();

    // Without a program maker the model system makes GLSL programs, which only a machine
    // with shaders can run; the game's own maker makes software ones.
    MatSys::I_ShaderProgramMaker* programMaker = nullptr;
    // Example: USE_SHADERS on with HAVE_SHADERS off gives the software maker; only both flags on
    // leave programMaker null.
    if (!(cfg.getFlag("USE_SHADERS") && cfg.getFlag("HAVE_SHADERS"))) {
        programMaker = new ShaderProgramMaker;
    }
    m_modelSystem = std::make_unique<ModelSys::ModelSystemFacade>(
        cfg.get("MODEL_LOAD_DIR"), cfg.get("MATERIALS_CFG"), m_gameManager->getRenderController(),
        programMaker);
    globals.modelSystem = m_modelSystem.get();

    m_gameGraphics = std::make_unique<GameGraphics>();
    globals.gameGraphics = m_gameGraphics.get();
    m_gameGraphics->init();

    m_soundManager = std::make_unique<Game::SoundManager>(m_gameManager->getSoundController(),
                                                          cfg.get("SOUNDS_CFG"));
    globals.soundManager = m_soundManager.get();
    Settings& settings = Settings::instance();
    // Each stored sound and music choice goes through its setter once more, now that the sound
    // manager is in Globals.
    settings.setSoundOn(settings.getSoundOn());
    settings.setMusicOn(settings.getMusicOn());

    m_screenAreaRenderer = std::make_unique<ScreenAreaRenderer>();
    globals.screenAreaRenderer = m_screenAreaRenderer.get();

    // The quad belongs to the model system, like every model that lives as long as it.
    m_modelSystem->setFacadeOwnsModels(true);
    ModelSys::Model* quad = m_modelSystem->makeViaModelFile(cfg.get("SCREEN_IMAGE_MODEL"),
                                                            cfg.get("SCREEN_IMAGE_FILE"));
    m_modelSystem->setFacadeOwnsModels(false);
    m_screenImageMaker =
        std::make_unique<GameHelper::ScreenImageMaker>(m_gameManager, m_modelSystem.get(), quad);
    globals.screenImageMaker = m_screenImageMaker.get();

    // Null when the game manager's logic controller is not a Game::LogicController.
    globals.logicController =
        dynamic_cast<Game::LogicController*>(m_gameManager->getLogicController());

    const std::string bestScore = cfg.get("BEST_SCORE");
    // An empty BEST_SCORE gives 0 without being parsed; any other text is read as a number.
    Globals::VARS.bestScore = bestScore.empty() ? 0 : cfg.getNumber<int>("BEST_SCORE");
    settings.loadHighScores();
}

std::string InitLogic::onUpdate(long) {
    // Every update ends the state at once, since all its work was done in onEnter.
    return "DONE";
}

void InitLogic::doExit(const std::string&) {}

} // namespace Tarvel
