/*
 * Runs the screen between levels and at game over. onEnter builds a text view of level, bonus and
 * score texts, or of game-over, score and best-score texts, and starts a configured wait on
 * m_doneTimer. When the wait ends, onUpdate returns the next state: the state it came from after a
 * level, or DONE after game over. In a replay, fast forward events shorten the wait. A pause
 * request turns into the PAUSED state and hides the texts until onEnter restores them. doExit
 * tears everything down and, when given an exit code while a screen was up, passes that code on to
 * the state it came from.
 */
#include "states/EndLevelLogic.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/Event_InputController.h"
#include "EVT/Event_Sound.h"
#include "Game/GameManager.h"
#include "Game/LogicController.h"
#include "Game/ViewManager.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/TextView.h"
#include "MatSys/I_Color.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Util/StringUtils.h"
#include "rules/Globals.h"
#include "rules/MyEventType.h"
#include "states/GameLogic.h"

#include <algorithm>
#include <utility>

namespace Tarvel {

const std::string EndLevelLogic::STATE_DONE = "DONE";
const std::string EndLevelLogic::STATE_PAUSED = "PAUSED";

namespace {

const std::string GAMEOVER = "GAMEOVER";

} // namespace

EndLevelLogic::EndLevelLogic(Game::GameManager* gameManager, bool replay)
    : m_gameManager(gameManager), m_doneTimer(this, &EndLevelLogic::doneTimerFired),
      m_replay(replay) {
    if (m_replay) {
        // Heard whichever state is on: fast forward is often held before the screen comes.
        EVT::EventBus& bus = EVT::EventBus::instance();
        bus.addConsumer(ET_START_FAST_FORWARD, this);
        bus.addConsumer(ET_STOP_FAST_FORWARD, this);
    }
}

EndLevelLogic::~EndLevelLogic() {
    // Unsubscribes first; doExit("") then tears down without passing anything on to another state.
    EVT::EventBus::instance().removeConsumer(this);
    doExit("");
}

std::string EndLevelLogic::replaceAll(std::string text, const std::string& placeholder,
                                      int number) {
    // Puts the number in place of each placeholder: "Level [LEVEL]" with 3 becomes "Level 3".
    return Util::replaceAll(std::move(text), placeholder, std::to_string(number));
}

void EndLevelLogic::setPause(bool paused) {
    // Only a request to pause is acted on; an unpause does nothing here.
    if (!paused) {
        return;
    }
    if (m_replay) {
        // The game manager has paused the timers, the screen's own among them.
        m_pauseAsked = true;
    } else {
        // Outside a replay a pause is answered at once with a resume event.
        EVT::EventBus::instance().raiseEvent(EVT::ET_RESUME, true);
    }
}

void EndLevelLogic::handleEvent(EVT::I_Event* event) {
    if (event->type == ET_START_FAST_FORWARD || event->type == ET_STOP_FAST_FORWARD) {
        // Start sets the flag and stop clears it, so fast forward lasts while the key is held.
        m_fastForward = event->type == ET_START_FAST_FORWARD;
    }
}

void EndLevelLogic::showView(bool shown) {
    // m_viewShown keeps the view from being added to, or removed from, the view manager twice.
    if (!m_view || shown == m_viewShown) {
        return;
    }
    if (shown) {
        m_gameManager->getViewManager()->add(m_view.get());
    } else {
        m_gameManager->getViewManager()->remove(m_view.get());
    }
    m_viewShown = shown;
}

void EndLevelLogic::addText(const std::string& key, const std::string& text) {
    const CFG::InfoParser& cfg = CFG::parser();
    // Each text's place and colour come from "<key>_XPER", "<key>_YPER" and "<key>_COLOR", the
    // colour being read in base 16.
    m_view->addText(text, cfg.getNumber<int>(key + "_XPER"), cfg.getNumber<int>(key + "_YPER"),
                    cfg.getNumber<unsigned int>(key + "_COLOR", 16));
}

void EndLevelLogic::onEnter(const std::string& from, const std::string& exitCode) {
    // If the view was torn down in the meantime, a fresh screen is built instead.
    if (m_pausedAway && m_view) {
        // Back from the pause menu: the same screen with the time it had left, and the
        // replay's input, which the menu's had taken over, on again.
        m_pausedAway = false;
        showView(true);
        EVT::Event_InputController on(EVT::ET_INPUT_CONTROLLER, GameLogic::REPLAY_CONTROLLER, 1);
        EVT::EventBus::instance().raiseEvent(&on, false);
        return;
    }
    // Clears whatever is left of an earlier screen before a new one is built, without passing
    // anything on.
    doExit("");
    const CFG::InfoParser& cfg = CFG::parser();
    Globals& globals = Globals::instance();
    m_font =
        std::make_unique<GameHelper::AutoScaledFont>(m_gameManager, globals.fontManager, "MENU");
    m_font->setWidthHeightPers(cfg.getNumber<int>("LEVEL_START_FONT_WIDTH_PER"),
                               cfg.getNumber<int>("LEVEL_START_FONT_HEIGHT_PER"));
    m_color.reset(globals.modelSystem->getColor());
    m_view = std::make_unique<GameHelper::TextView>(m_gameManager->getRenderController(),
                                                    m_font.get(), m_color.get());
    showView(true);

    m_fromState = from;
    m_result.clear();
    const Globals::Vars& vars = Globals::VARS;
    // The GAMEOVER exit code selects the game-over texts; any other code is the end of a level.
    if (exitCode != GAMEOVER) {
        addText("LEVEL_START", replaceAll(CFG::get("LEVEL_START_TEXT"), "[LEVEL]", vars.level));
        addText("BONUS", replaceAll(CFG::get("BONUS_TEXT"), "[BONUS]", vars.bonus));
        addText("LEVEL_SCORE", replaceAll(CFG::get("LEVEL_SCORE_TEXT"), "[SCORE]", vars.score));
        m_nextState = m_fromState;
        waitBeforeDone(cfg.getNumber<unsigned long>("LEVEL_START_DELAY"));
        EVT::Event_Sound woohoo(EVT::ET_SOUND, "WOOHOO", true, 0, 0);
        EVT::EventBus::instance().raiseEvent(&woohoo, false);
    } else {
        m_nextState = STATE_DONE;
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
        // onUpdate returns this result on its next call.
        m_result = m_nextState;
    } else {
        m_doneTimer.start(delay);
    }
}

void EndLevelLogic::doneTimerFired(Game::Timer<EndLevelLogic>*) {
    // The callback only records the result; the change of state happens in onUpdate.
    m_result = m_nextState;
}

std::string EndLevelLogic::onUpdate(long elapsed) {
    // The pause is handled before any result, so a pending result waits until the screen is back.
    if (m_pauseAsked) {
        // The pause menu goes over the game, not over these texts.
        m_pauseAsked = false;
        m_pausedAway = true;
        showView(false);
        // m_pausedAway makes the next onEnter restore this screen rather than rebuild it.
        return STATE_PAUSED;
    }
    if (m_fastForward && m_doneTimer.isActive() && !m_doneTimer.isPaused()) {
        // The timer has had this pass's time once already.
        const unsigned long extra =
            static_cast<unsigned long>(std::max(elapsed, 0L)) * (GameLogic::FAST_FORWARD - 1);
        const unsigned long left = m_doneTimer.getTimeUntilFire();
        if (extra >= left) {
            m_doneTimer.stop();
            m_result = m_nextState;
        } else {
            // Restarted with what is left once the extra time is taken off.
            m_doneTimer.start(left - extra);
        }
    }
    if (m_result.empty()) {
        return "";
    }
    const std::string done = m_result;
    // Going on to another state, such as DONE, tells the state it came from to exit with "PAUSED";
    // going back to that state leaves it alone.
    if (done != m_fromState) {
        Game::LogicController* logic = Globals::instance().logicController;
        if (Game::I_LogicState* game = logic ? logic->getState(m_fromState) : nullptr) {
            game->doExit("PAUSED");
        }
    }
    // doExit clears m_result, which is why done is copied first.
    doExit("");
    return done;
}

void EndLevelLogic::doExit(const std::string& exitCode) {
    // Recorded before the view is reset, because the exit code is passed on only when a screen was
    // up.
    const bool shown = m_view != nullptr;
    m_doneTimer.stop();
    m_result.clear();
    showView(false);
    m_view.reset();
    m_font.reset();
    m_color.reset();
    m_pauseAsked = false;
    m_pausedAway = false;
    if (exitCode.empty() || !shown) {
        return;
    }
    Game::LogicController* logic = Globals::instance().logicController;
    if (Game::I_LogicState* game = logic ? logic->getState(m_fromState) : nullptr;
        game && game != this) {
        game->doExit(exitCode);
    }
}

} // namespace Tarvel
