// The game's logic states and the transitions between them.
#include "EndLevelLogic.h"
#include "ExitLogic.h"
#include "Game/GAME_MAIN/GameMain.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "GameLogic.h"
#include "InitLogic.h"
#include "MenuLogic.h"
#include "PausedLogic.h"
#include "Settings.h"
#include "SplashLogic.h"

#include "CFG/Global.h"

// Registers each state under a name with its transitions: an exit code a state returns is looked
// up in that state's map to pick the next state. INIT, SPLASH and EXIT have empty maps, and the
// next registered state follows a code with no transition, as SplashLogic's header says.
Game::LogicController* makeMainLogicController(int*, char**, Game::GameManager& manager) {
    using Tarvel::GameLogic;
    using Tarvel::MenuLogic;
    using Tarvel::PausedLogic;

    auto* logic = new Game::LogicController();
    logic->add("INIT", new Tarvel::InitLogic(&manager), {});
    logic->add("SPLASH", new Tarvel::SplashLogic(), {});
    logic->add("MENUS", new MenuLogic(&manager),
               {{MenuLogic::STATE_QUIT, "EXIT"}, {MenuLogic::STATE_START, "RUNNING"}});
    // A finished level and a lost game both lead to ENDLEVEL, which tells them apart by its own
    // logic.
    logic->add("RUNNING", new GameLogic(&manager),
               {{GameLogic::STATE_QUIT, "MENUS"},
                {GameLogic::STATE_PAUSED, "PAUSED"},
                {GameLogic::STATE_ENDLEVEL, "ENDLEVEL"},
                {GameLogic::STATE_GAMEOVER, "ENDLEVEL"}});
    // PausedLogic returns the state it was paused from, here "RUNNING", as its code, which is why
    // that name maps to itself.
    logic->add("PAUSED", new PausedLogic(&manager),
               {{"RUNNING", "RUNNING"}, {PausedLogic::STATE_QUIT, "MENUS"}});
    logic->add("ENDLEVEL", new Tarvel::EndLevelLogic(&manager),
               {{"RUNNING", "RUNNING"}, {"DONE", "MENUS"}});
    logic->add("EXIT", new Tarvel::ExitLogic(CFG::get("SETTINGS_FILE")), {});
    return logic;
}

void finishMainRun(Game::GameManager&) {
    // Quit has saved through the exit state; a closed window has not.
    Tarvel::Settings& settings = Tarvel::Settings::instance();
    if (!settings.isSavedAtExit()) {
        settings.saveAtExit();
    }
}
