#include "states/InitLogic.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "Devices/DeviceRegistry.h"
#include "Devices/Mouse.h"
#include "EVT/Event_Sound.h"
#include "Font/I_Font.h"
#include "Font/I_FontManager.h"
#include "Game/GLFWApp/GLFWApp.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "GameHelper/ScreenImage.h"
#include "GameHelper/ScreenImageMaker.h"
#include "MatSys/Material.h"
#include "MatSys/SW/SoftwareShaderProgram.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/OGL/Controller.h"
#include "profile/Settings.h"
#include "rules/Globals.h"
#include "states/ExitLogic.h"
#include "view/GameGraphics.h"

#include "support/TempDir.h"
#include "support/game/GameGLFixture.h"
#include "support/game/LogicStateTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Tarvel::Globals;

// The start-up keys over the rendering fixture's models, materials and pictures.
void useStartKeys(const GameTest::Keys& changes = {}) {
    GameTest::useGameKeys(GameTest::renderKeys());
    // The start-up values replace those of the rendering keys, and BEST_SCORE 42 later appears as
    // Globals::VARS.bestScore.
    GameTest::setKeys({
        {"MODEL_LOAD_DIR", TestSupport::dataPath("game")},
        {"MATERIALS_CFG", TestSupport::dataPath("game/materials.cfg")},
        {"FONTS_DIR", "/usr/share/fonts/truetype/dejavu"},
        {"SOUNDS_CFG", TestSupport::dataPath("states/F/sounds.cfg")},
        {"SCREEN_IMAGE_MODEL", "game.pmf"},
        {"SCREEN_IMAGE_FILE", "quad"},
        {"SOUND_ON", "YES"},
        {"MUSIC_ON", "YES"},
        {"BEST_SCORE", "42"},
        {"USE_SHADERS", "NO"},
        {"HAVE_SHADERS", "YES"},
    });
    // Applied last, so a test's own changes win over the start-up values above.
    GameTest::setKeys(changes);
}

// The program's top-level objects in the order it makes them, with the init state first and a
// stand-in for the state that follows it.
struct Program {
    // The manager holds the app and render controller before the controller is initialised, and
    // the recording sound controller last; the init state gets them all through this manager.
    Program() {
        manager.setWindowApp(&app);
        manager.setRenderController(&controller);
        controller.init();
        manager.setSoundController(&sound);
    }

    // A logic controller with the init state and then the given state.
    void makeStates(const std::string& nextName, Game::I_LogicState* next) {
        // A fresh controller per call lets a test run the init state again after resetting the
        // last one.
        logic = std::make_unique<Game::LogicController>();
        // The controller takes ownership of these raw pointers, so a test may use the next state
        // only while logic lives.
        logic->add("INIT", new Tarvel::InitLogic(&manager), {});
        logic->add(nextName, next, {});
        manager.setLogicController(logic.get());
    }

    Game::GameManager manager{nullptr, nullptr};
    // 800×600, the size the mouse is expected to report after start-up.
    Game::GLFWApp app{"Init test", 800, 600, false, 0, true, nullptr, nullptr};
    OGL::Controller controller{GameTest::GameGL::initialView()};
    StateTest::RecordingSound sound;
    // Declared last so it is destroyed first, while the sound controller, render controller and
    // app are still there.
    std::unique_ptr<Game::LogicController> logic;
};

// False when the "cow" material is missing or its program is not a software shader program.
bool usesSoftwarePrograms() {
    MatSys::Material* cow = Globals::instance().modelSystem->getMaterial("cow");
    return cow && dynamic_cast<MatSys::SW::SoftwareShaderProgram*>(cow->getProgram());
}

TEST(InitLogic, BuildsTheServicesInOrderAppliesTheSettingsAndHandsOver) {
    useStartKeys();
    Program program;
    Globals& globals = Globals::instance();
    // What exists when the sound manager (the sixth service) starts its controller.
    struct Seen {
        bool fonts, models, graphics, sound, areas, images, logic, mouse;
    } seen{};
    // Runs inside the update below, so it snapshots the globals part-way through start-up.
    program.sound.onInit = [&globals, &seen] {
        seen = {globals.fontManager != nullptr,        globals.modelSystem != nullptr,
                globals.gameGraphics != nullptr,       globals.soundManager != nullptr,
                globals.screenAreaRenderer != nullptr, globals.screenImageMaker != nullptr,
                globals.logicController != nullptr,    Devices::getMouse() != nullptr};
    };
    auto* splash = new StateTest::FakeState;
    program.makeStates("SPLASH", splash);
    EXPECT_EQ(globals.gameManager, &program.manager) << "stored when the state is made";

    // A single update runs the whole init state and the handover.
    StateTest::update();

    EXPECT_TRUE(seen.fonts && seen.models && seen.graphics && seen.mouse);
    EXPECT_FALSE(seen.sound || seen.areas || seen.images || seen.logic);
    // "DONE" has no transition: the next registered state follows.
    EXPECT_EQ(splash->entries, (std::vector<std::pair<std::string, std::string>>{{"INIT", "*"}}));

    ASSERT_NE(Devices::getMouse(), nullptr);
    EXPECT_EQ(Devices::getMouse()->getWidth(), 800);
    EXPECT_EQ(Devices::getMouse()->getHeight(), 600);
    EXPECT_NE(Devices::getJoypad(), nullptr);
    ASSERT_NE(globals.fontManager, nullptr);
    AFont::I_Font* font = globals.fontManager->getFont("DejaVuSans.ttf", 20);
    EXPECT_NE(font, nullptr) << "fonts come from FONTS_DIR";
    globals.fontManager->removeFont(font);
    ASSERT_NE(globals.gameGraphics, nullptr);
    EXPECT_NE(globals.gameGraphics->get(Tarvel::GameGraphics::COW).first, nullptr);
    EXPECT_TRUE(usesSoftwarePrograms());
    EXPECT_NE(globals.screenAreaRenderer, nullptr);
    ASSERT_NE(globals.screenImageMaker, nullptr);
    std::unique_ptr<GameHelper::ScreenImage> image(
        globals.screenImageMaker->make("background.NMIP.NCMP.tga"));
    EXPECT_NE(image, nullptr) << "the screen-image model was built";
    image.reset();
    EXPECT_EQ(globals.logicController, program.logic.get());
    EXPECT_EQ(Globals::VARS.bestScore, 42);

    // The stored sound choices: the title music plays and effects are on.
    EXPECT_EQ(program.sound.calls, std::vector<std::string>{"play 2 2"});
    // The sound manager made at start-up hears this effect on the bus and passes it on to the
    // recording controller.
    EVT::Event_Sound woohoo(EVT::ET_SOUND, "WOOHOO", true);
    EVT::EventBus::instance().raiseEvent(&woohoo, false);
    EXPECT_EQ(program.sound.calls.back(), "play 1 1");

    // The state owns the services: they go with it.
    program.logic.reset();
    EXPECT_EQ(globals.fontManager, nullptr);
    EXPECT_EQ(globals.modelSystem, nullptr);
    EXPECT_EQ(globals.gameGraphics, nullptr);
    EXPECT_EQ(globals.soundManager, nullptr);
    EXPECT_EQ(globals.screenAreaRenderer, nullptr);
    EXPECT_EQ(globals.screenImageMaker, nullptr);
    EXPECT_EQ(globals.logicController, nullptr);
    // Devices registered at start-up go too.
    EXPECT_EQ(Devices::getMouse(), nullptr);
    EXPECT_EQ(Devices::getJoypad(), nullptr);
}

TEST(InitLogic, UsesTheGamesOwnProgramsUnlessShadersAreWantedAndPresent) {
    useStartKeys();
    Program program;
    const std::pair<const char*, const char*> cases[] = {
        {"YES", "NO"}, {"NO", "YES"}, {"maybe", "YES"}, {"", ""}};
    for (const auto& [use, have] : cases) {
        SCOPED_TRACE(std::string(use) + " " + have);
        // Set before makeStates, so the init state reads this pair on each pass.
        GameTest::setKeys({{"USE_SHADERS", use}, {"HAVE_SHADERS", have}});
        program.makeStates("SPLASH", new StateTest::FakeState);
        StateTest::update();
        EXPECT_TRUE(usesSoftwarePrograms());
        // Destroys the services, so the next pass builds them anew under the new keys.
        program.logic.reset();
    }
}

// A style is only the values it selects: the one played by pointing leaves mouse aiming as the
// player set it, at start-up and in the file the exit writes.
TEST(InitLogic, AStyleLeavesMouseAimingAlone) {
    TestSupport::TempDir dir;
    Program program;
    // The player's own choice: aiming off.
    const std::string file = dir.write("settings.cfg", "MOUSE_AIM_ON == NO\n");
    useStartKeys({{"GAME_STYLE", "HEADTRACKER"}, {"SETTINGS_FILE", file}});
    // Added as an override so start-up reads the file's value.
    CFG::getDefaultOverrides()->addConfig(file);
    // The exit state follows init and writes the settings to the same file, which is then read
    // back below.
    program.makeStates("EXIT", new Tarvel::ExitLogic(file));
    StateTest::update();
    EXPECT_FALSE(Tarvel::Settings::instance().getMouseAimOn());
    EXPECT_EQ(CFG::Info(file).get("MOUSE_AIM_ON"), "NO");
}

} // namespace
