/*
 * Runs a played game or a shown replay as a state. The first entry builds the controller, view,
 * optional recorder and session in newGame; later entries resume or go on to the next level,
 * switch the named controller on and, for a game, arm a fresh auto pauser. Each pass either moves
 * the session on or feeds the replay player the window's time, scaled by fast forward, and every
 * way out of play goes through leavePlay first. doExit saves the recording, frees the parts so
 * that each user goes before what it points at, and hands the score to the settings.
 */
#include "states/GameLogic.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_InputController.h"
#include "Files/ReplaceFile.h"
#include "Game/AutoPauser.h"
#include "Game/FrameTrace.h"
#include "Game/GameManager.h"
#include "Game/ViewManager.h"
#include "GameHelper/AutoScaledFont.h"
#include "GameHelper/TextView.h"
#include "Input/I_RelativeScreenAreaFactory.h"
#include "Input/InputController.h"
#include "MatSys/I_Color.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Util/Fatal.h"
#include "Util/Warning.h"
#include "control/InputEventManager.h"
#include "control/PlayerScreenArea.h"
#include "profile/KeyBindings.h"
#include "profile/Settings.h"
#include "replay/Replay.h"
#include "replay/ReplayFolder.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "rules/CowCreator.h"
#include "rules/GameSession.h"
#include "rules/GameWorld.h"
#include "rules/Globals.h"
#include "rules/MyEventType.h"
#include "rules/Player.h"
#include "view/GameView.h"
#include "view/ScreenAreaRenderer.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

namespace Tarvel {

const std::string GameLogic::STATE_QUIT = "QUIT";
const std::string GameLogic::STATE_PAUSED = "PAUSED";
const std::string GameLogic::STATE_ENDLEVEL = "ENDLEVEL";
const std::string GameLogic::STATE_GAMEOVER = "GAMEOVER";
const std::string GameLogic::REPLAY_CONTROLLER = "REPLAY";

namespace {

// The controller name a played game switches on; a layout giving another name is warned about in
// newGame.
const std::string GAME_CONTROLLER = "GAME";

// Makes the game layout's "PLAYER" areas, which follow the cannon on the screen.
class PlayerScreenAreaFactory final : public Input::I_RelativeScreenAreaFactory {
public:
    PlayerScreenAreaFactory(const GameView* view, std::string layout)
        : m_view(view), m_layout(std::move(layout)) {}

    Input::I_ScreenArea* create(const std::string& type, Input::I_ScreenArea* area) override {
        // Owns the given area from here on; release hands it over to the PlayerScreenArea, so it
        // is never held twice.
        std::unique_ptr<Input::I_ScreenArea> inner(area);
        if (type != "PLAYER") {
            const std::string where = m_layout + ": area " + inner->getName();
            Util::stopOnDataFault("Unknown Player ScreenArea type: " + type + " (" + where + ")");
        }
        return new PlayerScreenArea(m_view, inner.release());
    }

private:
    const GameView* m_view;
    // Named in the fatal report of an unknown kind.
    std::string m_layout;
};

} // namespace

GameLogic::GameLogic(Game::GameManager* manager, const Replay* replay)
    : m_gameManager(manager), m_replay(replay) {
    CFG::InfoParser& cfg = CFG::parser();
    // GAME_SEED 0 asks for a random seed; any other value is used as given and goes up by one for
    // each game.
    m_nextSeed = cfg.getNumber<unsigned int>("GAME_SEED");
    if (m_nextSeed == 0) {
        m_nextSeed = std::random_device()();
    }
    m_autoPauseDelay = cfg.getNumber<unsigned long>("AUTO_PAUSE_DELAY");
    EVT::EventBus& bus = EVT::EventBus::instance();
    // Registered in a game too, where handleEvent turns both events into fast forward off.
    bus.addConsumer(ET_START_FAST_FORWARD, this);
    bus.addConsumer(ET_STOP_FAST_FORWARD, this);
}

GameLogic::~GameLogic() {
    // Off the bus first, then the same teardown as leaving; with no session left, doExit records
    // no game.
    EVT::EventBus::instance().removeConsumer(this);
    doExit("");
}

// These pass through to the session: null, or 0 levels, before the first entry and after doExit.
GameWorld* GameLogic::getWorld() const {
    return m_session ? m_session->getWorld() : nullptr;
}

Player* GameLogic::getPlayer() const {
    return m_session ? m_session->getPlayer() : nullptr;
}

CowCreator* GameLogic::getCreator() const {
    return m_session ? m_session->getCreator() : nullptr;
}

int GameLogic::getLevelCount() const {
    return m_session ? m_session->getLevelCount() : 0;
}

void GameLogic::setPause(bool paused) {
    // Only a request: onUpdate turns it into "PAUSED" at its next pass. Unpausing needs nothing
    // here, because entering again resumes.
    if (paused) {
        m_pauseAsked = true;
    }
}

void GameLogic::onEnter(const std::string& fromState, const std::string&) {
    // No view means no game exists, either on the first entry or after doExit, so a new one is
    // built.
    if (!m_view) {
        newGame();
    } else if (m_replay) {
        // The player's own pauses are not part of the recorded game.
        if (fromState == STATE_ENDLEVEL) {
            // A replay entered from its level-end screen moves the recorded game on to its next
            // level; from a pause it just carries on.
            m_replayPlayer->nextLevel();
        }
    } else {
        // A game back from the level-end screen starts the next level; from any other state, such
        // as the pause menu, it resumes.
        m_session->enter(fromState == STATE_ENDLEVEL ? GameSession::Entry::NEXT_LEVEL
                                                     : GameSession::Entry::RESUME);
    }

    EVT::EventBus& bus = EVT::EventBus::instance();
    // A replay's controller may still be on from the level-end screen: turned on again, it
    // would not hear fast forward let go.
    if (!m_inputController->isActive()) {
        // Value 1 switches the named controller on; leavePlay sends the same event with 0 to
        // switch it off.
        EVT::Event_InputController choice(EVT::ET_INPUT_CONTROLLER, m_controllerName, 1);
        bus.raiseEvent(&choice, false);
    }
    // The pauser lives only while the game is played: activity on the end-of-level screens or
    // after the game must not arm a pause that would arrive in the menus.
    if (!m_autoPauser && !m_replay) {
        // Without a delay there is nothing to watch: the pauser's timer never starts.
        std::vector<int> activity;
        if (m_autoPauseDelay != 0) {
            activity = {ET_FIRE, ET_TURN_CW, ET_TURN_CCW};
        }
        // Made anew on each entry, since leavePlay and doExit drop it.
        m_autoPauser = std::make_unique<Game::AutoPauser>(m_autoPauseDelay, activity);
    }
    if (m_autoPauser) {
        m_autoPauser->enable(0);
    }
    if (CFG::parser().getFlag("MUSIC_ON")) {
        EVT::EventWithString music(EVT::ET_MUSIC, "GAME_MUSIC");
        bus.raiseEvent(&music, false);
    }
    // A pause asked for while the state was away is dropped, so the entry does not leave again at
    // its first pass.
    m_pauseAsked = false;
}

void GameLogic::newGame() {
    CFG::InfoParser& cfg = CFG::parser();
    // The name picks which controller the ET_INPUT_CONTROLLER events in onEnter and leavePlay
    // switch.
    m_controllerName = m_replay ? REPLAY_CONTROLLER : GAME_CONTROLLER;
    m_inputController = std::make_unique<Input::InputController>(
        m_controllerName, Globals::instance().screenAreaRenderer);
    m_view = std::make_unique<GameView>(m_inputController.get());
    m_gameManager->getViewManager()->add(m_view.get());

    // Post-increment: with GAME_SEED 5 the first game is seeded 5 and getNextSeed then reports 6.
    // A replay uses its recorded seed and leaves the counter alone.
    const unsigned int seed = m_replay ? m_replay->seed : m_nextSeed++;
    // A shown replay is never recorded; a game is when either setting asks for it, and
    // saveRecording writes to each place that does.
    if (!m_replay && (cfg.getFlag("RECORD_REPLAYS") || !cfg.get("RECORD_FILE").empty())) {
        m_recorder = std::make_unique<ReplayRecorder>(TARVEL_VERSION, seed);
    }
    // The session gets the recorder, or null when the game is not recorded.
    m_session = std::make_unique<GameSession>(seed, m_view.get(), m_recorder.get());
    m_view->setWorld(m_session->getWorld());
    m_view->setPlayer(m_session->getPlayer());

    // A replay's input only pauses and runs faster: the recorded game is the player.
    const std::string layout = cfg.get(m_replay ? "REPLAY_INPUT_CFG" : "GAME_INPUT_CFG");
    if (!m_replay) {
        m_inputEventManager = std::make_unique<InputEventManager>(m_view.get());
    }
    // A stack object is enough: the factory is only used while init builds the layout's areas.
    PlayerScreenAreaFactory factory(m_view.get(), layout);
    // A layout that cannot be built stops the program as a data fault, quoting the controller's
    // own problem.
    if (!m_inputController->init(layout, &factory)) {
        Util::stopOnDataFault("Failed to create " + m_controllerName + " InputController using " +
                              layout + ": " + m_inputController->getProblem());
    }
    if (!m_replay) {
        // The player's own keys for their actions, in place of or beside the layout's.
        KeyBindings::apply(m_inputController->getSwitchController());
    }
    // The layout is switched on by its name, so with a different name the game's events never
    // reach it; this is warned once.
    if (m_inputController->getName() != m_controllerName) {
        Util::warnOnce("Input layout " + layout + ": INPUT_CONTROLLER_NAME is \"" +
                       m_inputController->getName() + "\", but the game turns on \"" +
                       m_controllerName + "\", so the layout is never used");
    }

    if (m_replay) {
        m_replayPlayer = std::make_unique<ReplayPlayer>(*m_replay, *m_session);
        // Each replay game starts with no owed time and normal speed.
        m_replayDebt = 0;
        m_fastForward = false;
    } else {
        m_session->enter(GameSession::Entry::START);
    }
}

std::string GameLogic::onUpdate(long elapsed) {
    std::string next;
    if (m_session && m_replay) {
        next = playReplay(elapsed);
    } else if (m_session) {
        const GameSession::Outcome outcome = m_session->onUpdate(elapsed);
        // The session reports a game over or a level end; any other outcome keeps the state.
        if (outcome == GameSession::Outcome::GAME_OVER) {
            next = STATE_GAMEOVER;
        } else if (outcome == GameSession::Outcome::LEVEL_ENDED) {
            next = STATE_ENDLEVEL;
        }
    }
    // A pause goes first; a level end or game over is still there on coming back.
    if (m_pauseAsked) {
        next = STATE_PAUSED;
    }
    if (!next.empty()) {
        // Every non-empty result, a pause included, passes through leavePlay before the caller
        // sees it.
        leavePlay(next);
    }
    return next;
}

void GameLogic::showCaption(const std::string& text) {
    // Nothing to do when the text is already shown, or when old and new text are both empty. The
    // same non-empty text with no caption is tried again, which happens while no font manager or
    // model system exists.
    if (text == m_captionText && (m_caption || text.empty())) {
        return;
    }
    // Traced only when the text changes, not when the same text is retried.
    if (Game::FrameTrace& trace = Game::frameTrace(); trace.enabled() && text != m_captionText) {
        trace.onFrameShown("CAPTION: " + text);
    }
    if (m_caption) {
        m_gameManager->getViewManager()->remove(m_caption.get());
        m_caption.reset();
    }
    // Stored even when nothing can be drawn below, so the check above can tell a retry from a
    // change.
    m_captionText = text;
    Globals& globals = Globals::instance();
    if (text.empty() || !globals.fontManager || !globals.modelSystem) {
        return;
    }
    const CFG::InfoParser& cfg = CFG::parser();
    // Font and colour are made once per game and reused by each new caption; doExit frees them.
    if (!m_captionFont) {
        m_captionFont = std::make_unique<GameHelper::AutoScaledFont>(m_gameManager,
                                                                     globals.fontManager, "MENU");
        m_captionFont->setWidthHeightPers(cfg.getNumber<int>("REPLAY_FONT_WIDTH_PER"),
                                          cfg.getNumber<int>("REPLAY_FONT_HEIGHT_PER"));
        m_captionColor.reset(globals.modelSystem->getColor());
    }
    m_caption = std::make_unique<GameHelper::TextView>(m_gameManager->getRenderController(),
                                                       m_captionFont.get(), m_captionColor.get());
    m_caption->addText(text, cfg.getNumber<int>("REPLAY_XPER"), cfg.getNumber<int>("REPLAY_YPER"),
                       cfg.getNumber<unsigned int>("REPLAY_COLOR", 16));
    m_gameManager->getViewManager()->add(m_caption.get());
}

void GameLogic::setFastForward(bool fast) {
    m_fastForward = fast;
    // Outside a shown replay only the flag changes, and handleEvent keeps it false there.
    if (m_replay && m_session) {
        showCaption(CFG::get(m_fastForward ? "REPLAY_FAST_TEXT" : "REPLAY_TEXT"));
    }
}

std::string GameLogic::playReplay(long elapsed) {
    showCaption(CFG::get(m_fastForward ? "REPLAY_FAST_TEXT" : "REPLAY_TEXT"));
    // Negative time counts as 0. Example: a 16 ms pass with fast forward held owes 16 × 8 = 128 ms
    // of game time; without it, 16 ms.
    m_replayDebt += std::max(elapsed, 0L) * (m_fastForward ? FAST_FORWARD : 1);
    switch (m_replayPlayer->play(m_replayDebt)) {
    // The replay is still running: stay in this state.
    case ReplayPlayer::Stop::TIME:
        return "";
    case ReplayPlayer::Stop::LEVEL_END:
        // Time still owed at a level end is dropped, so the next level starts from nothing after
        // the level-end screen.
        m_replayDebt = 0;
        return STATE_ENDLEVEL;
    case ReplayPlayer::Stop::END:
        break;
    }
    // At the replay's end a non-empty comparison means the session did not end as recorded; it is
    // warned once and the state is left all the same.
    if (const std::string differs = m_replayPlayer->compareEnd(); !differs.empty()) {
        Util::warnOnce("The replay did not play as it was recorded: " + differs);
    }
    // A replay that ends without a game over leaves with "QUIT".
    return m_session->getOutcome() == GameSession::Outcome::GAME_OVER ? STATE_GAMEOVER : STATE_QUIT;
}

void GameLogic::leavePlay(const std::string& next) {
    // Dropping the pauser keeps activity after play from arming a pause that would arrive later.
    m_autoPauser.reset();
    m_pauseAsked = false;
    if (!m_session) {
        return;
    }
    if (!m_replay) {
        // Only a played game's session is told that play stops.
        m_session->leave();
    } else if (next == STATE_ENDLEVEL || next == STATE_GAMEOVER) {
        // The screens between levels and after the game are part of watching: fast forward
        // held runs on through them and the pause key pauses them.
        return;
    }
    // The game's controls rest until the game is entered again; switching the controller off
    // also lets go of whatever the player held.
    EVT::Event_InputController off(EVT::ET_INPUT_CONTROLLER, m_controllerName, 0);
    EVT::EventBus::instance().raiseEvent(&off, false);
    // Fast forward is let go together with the controller, so the next replay pass starts at
    // normal speed.
    setFastForward(false);
}

void GameLogic::saveRecording() {
    CFG::InfoParser& cfg = CFG::parser();
    // The finished game is written to up to two places: the RECORD_FILE file, replaced as a whole,
    // and the replays folder.
    const Replay& replay = m_recorder->finish();
    if (const std::string file = cfg.get("RECORD_FILE"); !file.empty()) {
        if (const std::string problem = Files::replaceFile(file, replay.toText());
            !problem.empty()) {
            Util::warnOnce("The game could not be recorded in " + file + ": " + problem);
        }
    }
    const std::string settings = cfg.get("SETTINGS_FILE");
    if (!cfg.getFlag("RECORD_REPLAYS") || settings.empty()) {
        return;
    }
    const int keep = ReplayFolder::keptCount(cfg.get("REPLAYS_KEPT"));
    // The folder sits beside the settings file: "cfg/settings.txt" gives "cfg/replays".
    // REPLAYS_KEPT, as keptCount reads it, goes to the folder with the time of saving.
    const std::string folder = (std::filesystem::path(settings).parent_path() / "replays").string();
    if (const std::string problem = ReplayFolder(folder, keep).save(replay, ReplayFolder::now());
        !problem.empty()) {
        Util::warnOnce("The game could not be recorded: " + problem);
    }
}

void GameLogic::doExit(const std::string&) {
    // Read before the session is reset below; only a game that had a session is offered to the
    // high scores.
    const bool played = m_session != nullptr;
    m_autoPauser.reset();
    // A replay's controller is still on after its game-over screen.
    if (m_replay && m_inputController && m_inputController->isActive()) {
        // Switched off directly, because leavePlay left a replay's controller on for its screens.
        m_inputController->setActive(false);
    }
    m_fastForward = false;
    if (m_recorder && m_session) {
        // Saved while the session still exists, before any part is freed.
        saveRecording();
    }
    if (m_view) {
        m_gameManager->getViewManager()->remove(m_view.get());
    }
    // The caption goes before the font and colour it draws with.
    showCaption("");
    m_captionFont.reset();
    m_captionColor.reset();
    // Freed so that each part goes before what it refers to: the replay player before the session
    // it plays, the session before the recorder it was given, the view before the controller it
    // draws through.
    m_inputEventManager.reset();
    m_replayPlayer.reset();
    m_session.reset();
    m_recorder.reset();
    m_view.reset();
    m_inputController.reset();
    // Any pause asked for during teardown is dropped with the game.
    m_pauseAsked = false;
    // A replay shown is not the player's game.
    if (!m_replay && Globals::VARS.score > Globals::VARS.bestScore) {
        Globals::VARS.bestScore = Globals::VARS.score;
    }
    // Every game played to its end is offered to the high scores, where the player names it.
    if (!m_replay && played) {
        // The level is passed plus one, so level 2 in Globals is recorded as 3. The destructor's
        // second doExit finds no session and records nothing again.
        Settings::instance().recordGame(Globals::VARS.score, Globals::VARS.level + 1);
    }
}

void GameLogic::handleEvent(EVT::I_Event* event) {
    if (event->type == ET_START_FAST_FORWARD || event->type == ET_STOP_FAST_FORWARD) {
        // In a played game both events set false, so a stray press cannot switch fast forward on.
        setFastForward(m_replay && event->type == ET_START_FAST_FORWARD);
    }
}

} // namespace Tarvel
