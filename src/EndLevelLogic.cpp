/*
 * Runs the timed screen shown between levels and after a game over. onEnter builds a font, a
 * colour and a text view, fills the view from the configuration and starts the wait. A zero delay
 * or the timer callback stores the next state in result. onUpdate returns that state once it is
 * set and tears the screen down through doExit. doExit is the single cleanup path, used on entry,
 * on leaving and on destruction, so it must work when nothing has been built.
 */
#include "EndLevelLogic.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_Sound.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "Game/ViewManager.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/TextView.h"
#include "Globals.h"
#include "MatSys/I_Color.h"
#include "ModelSys/ModelSystemFacade.h"

namespace Tarvel {

const std::string EndLevelLogic::STATE_DONE = "DONE";

namespace {

const std::string GAMEOVER = "GAMEOVER";

} // namespace

EndLevelLogic::EndLevelLogic(Game::GameManager* gameManager)
    : gameManager(gameManager), doneTimer(this, &EndLevelLogic::doneTimerFired) {}

EndLevelLogic::~EndLevelLogic() {
    doExit("");
}

std::string EndLevelLogic::replaceAll(std::string text, const std::string& placeholder,
                                      int number) {
    // With an empty placeholder every position would match and the loop would insert the number
    // without end, so the text comes back unchanged.
    if (placeholder.empty()) {
        return text;
    }
    const std::string value = std::to_string(number);
    // The search resumes after the inserted digits, so the digits are not searched again: "[LEVEL]
    // of [LEVEL]" with 3 gives "3 of 3".
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

void EndLevelLogic::setPause(bool paused) {
    if (paused) {
        EVT::EventBus::instance().raiseEvent(EVT::ET_RESUME, true);
    }
}

void EndLevelLogic::addText(const std::string& key, const std::string& text) {
    const CFG::InfoParser& cfg = CFG::parser();
    view->addText(text, cfg.getNumber<int>(key + "_XPER"), cfg.getNumber<int>(key + "_YPER"),
                  cfg.getNumber<unsigned int>(key + "_COLOR", 16));
}

void EndLevelLogic::onEnter(const std::string& from, const std::string& exitCode) {
    // Anything a previous entry left behind (view, running timer, stored result) is cleared before
    // the new screen is built.
    doExit("");
    const CFG::InfoParser& cfg = CFG::parser();
    Globals& globals = Globals::instance();
    font = std::make_unique<GameHelper::AutoScaledFont>(gameManager, globals.fontManager, "MENU");
    font->setWidthHeightPers(cfg.getNumber<int>("LEVEL_START_FONT_WIDTH_PER"),
                             cfg.getNumber<int>("LEVEL_START_FONT_HEIGHT_PER"));
    color.reset(globals.modelSystem->getColor());
    view = std::make_unique<GameHelper::TextView>(gameManager->getRenderController(), font.get(),
                                                  color.get());
    gameManager->getViewManager()->add(view.get());

    fromState = from;
    result.clear();
    const Globals::Vars& vars = Globals::VARS;
    // Any exit code other than GAMEOVER is treated as a finished level.
    if (exitCode != GAMEOVER) {
        addText("LEVEL_START", replaceAll(CFG::get("LEVEL_START_TEXT"), "[LEVEL]", vars.level));
        addText("BONUS", replaceAll(CFG::get("BONUS_TEXT"), "[BONUS]", vars.bonus));
        // After a level the result is the state that was left, so play resumes in that state.
        nextState = fromState;
        waitBeforeDone(cfg.getNumber<unsigned long>("LEVEL_START_DELAY"));
        EVT::Event_Sound woohoo(EVT::ET_SOUND, "WOOHOO", true, 0, 0);
        EVT::EventBus::instance().raiseEvent(&woohoo, false);
    } else {
        // After a game over the result is DONE, which onUpdate uses to tear down the game state.
        nextState = STATE_DONE;
        addText("GAME_OVER", CFG::get("GAME_OVER_TEXT"));
        addText("SCORE", replaceAll(CFG::get("SCORE_TEXT"), "[SCORE]", vars.score));
        // The best score shown is the one that holds once this game is counted.
        const bool newBest = vars.score > vars.bestScore;
        addText("BEST_SCORE", replaceAll(CFG::get("BEST_SCORE_TEXT"), "[SCORE]",
                                         newBest ? vars.score : vars.bestScore));
        if (newBest) {
            addText("NEW_BEST_SCORE", CFG::get("NEW_BEST_SCORE_TEXT"));
        }
        waitBeforeDone(cfg.getNumber<unsigned long>("GAME_OVER_DELAY"));
    }
}

void EndLevelLogic::waitBeforeDone(unsigned long delay) {
    // A timer started with 0 never fires; no wait means going on at the next pass.
    if (delay == 0) {
        result = nextState;
    } else {
        doneTimer.start(delay);
    }
}

void EndLevelLogic::doneTimerFired(Game::Timer<EndLevelLogic>*) {
    result = nextState;
}

std::string EndLevelLogic::onUpdate(long) {
    if (result.empty()) {
        return "";
    }
    // The result is copied first because doExit below clears it.
    const std::string done = result;
    // The state that was left is looked up and told to exit only when the result differs from it,
    // which means DONE after a game over. After a level, the game is left intact to be entered
    // again.
    if (done != fromState) {
        Game::LogicController* logic = Globals::instance().logicController;
        if (Game::I_LogicState* game = logic ? logic->getState(fromState) : nullptr) {
            game->doExit("PAUSED");
        }
    }
    doExit("");
    return done;
}

void EndLevelLogic::doExit(const std::string&) {
    // Stopping the timer keeps a later fire from setting a result after the screen has gone.
    doneTimer.stop();
    result.clear();
    if (view) {
        gameManager->getViewManager()->remove(view.get());
        view.reset();
    }
    font.reset();
    color.reset();
}

} // namespace Tarvel
