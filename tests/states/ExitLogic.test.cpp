#include "states/ExitLogic.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "Game/GLFWApp/GLFWApp.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "Render/OGL/Controller.h"
#include "rules/Globals.h"

#include "support/TempDir.h"
#include "support/game/LogicStateTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The whole run as the program has it, with the exit state as the only state: the main loop's
// first update saves the settings and ends the loop.
TEST(ExitLogic, SavesTheSettingsAndEndsTheMainLoop) {
    // A loop that never ends fails here instead of hanging the suite.
    alarm(60);
    TestSupport::TempDir dir;
    const std::string file = dir.write("SETTINGS_test.cfg", "MY_KEY == mine\n");
    CFG::Info* overrides = CFG::getDefaultOverrides();
    overrides->addConfig(file);
    overrides->add("SETTINGS_FILE", file);
    Tarvel::Globals::VARS.bestScore = 99;

    Game::GameManager manager(nullptr, nullptr);
    Tarvel::Globals::instance().gameManager = &manager;
    Game::GLFWApp app("Exit test", 320, 240, false, 0, true, nullptr, nullptr);
    manager.setWindowApp(&app);
    Render::ViewData view;
    view.width = 320;
    view.height = 240;
    OGL::Controller controller(view);
    manager.setRenderController(&controller);
    Game::LogicController logic;
    logic.add("EXIT", new Tarvel::ExitLogic("unused.cfg"), {});
    manager.setLogicController(&logic);

    manager.run(nullptr, nullptr);

    EXPECT_TRUE(Game::g_exitApp);
    CFG::Info saved(file);
    EXPECT_EQ(saved.get("MY_KEY"), "mine");
    EXPECT_EQ(saved.get("SCREEN_WIDTH"), "320");
    EXPECT_EQ(saved.get("SCREEN_HEIGHT"), "240");
    EXPECT_EQ(saved.get("BEST_SCORE"), "99");
    Tarvel::Globals::instance().gameManager = nullptr;
}

} // namespace
