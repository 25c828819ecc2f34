#include "GameLogic.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "CowCreator.h"
#include "EVT/EventBus.h"
#include "EVT/EventTypes.h"
#include "EVT/EventWithString.h"
#include "EVT/Event_InputController.h"
#include "Game/AutoPauser.h"
#include "Game/GameManager.h"
#include "Game/ViewManager.h"
#include "GameView.h"
#include "GameWorld.h"
#include "Globals.h"
#include "Input/I_RelativeScreenAreaFactory.h"
#include "Input/InputController.h"
#include "InputEventManager.h"
#include "MathStuff/PointsString.h"
#include "MyEventType.h"
#include "Player.h"
#include "PlayerInput.h"
#include "PlayerScreenArea.h"
#include "RNG/RandUniversal.h"
#include "ScreenAreaRenderer.h"
#include "Util/Fatal.h"
#include "Util/Warning.h"

#include <cmath>
#include <ctime>
#include <limits>
#include <utility>
#include <vector>

namespace Tarvel {

const std::string GameLogic::STATE_QUIT = "QUIT";
const std::string GameLogic::STATE_PAUSED = "PAUSED";
const std::string GameLogic::STATE_ENDLEVEL = "ENDLEVEL";
const std::string GameLogic::STATE_GAMEOVER = "GAMEOVER";

namespace {

const std::string GAME_CONTROLLER = "GAME";

// Makes the game layout's "PLAYER" areas, which follow the cannon on the screen.
class PlayerScreenAreaFactory : public Input::I_RelativeScreenAreaFactory {
public:
    PlayerScreenAreaFactory(const GameView* view, std::string layout)
        : m_view(view), m_layout(std::move(layout)) {}

    Input::I_ScreenArea* create(const std::string& type, Input::I_ScreenArea* area) override {
        std::unique_ptr<Input::I_ScreenArea> inner(area);
        if (type != "PLAYER") {
            const std::string where = m_layout + ": area " + inner->getName();
            FATAL_ABORT("Unknown Player ScreenArea type: " + type + " (" + where + ")");
        }
        return new PlayerScreenArea(m_view, inner.release());
    }

private:
    const GameView* m_view;
    // Named in the fatal report of an unknown kind.
    std::string m_layout;
};

// One point from the whole value of the key; a pair of numbers lies in the XY plane.
MathStuff::Vector3<float> pointFromCfg(const std::string& key) {
    return MathStuff::PointsString(0.0f, false).stringToPoint(CFG::parser().get(key));
}

// Truncated towards zero and kept within int, so an absurd multiplier cannot overflow.
int truncToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    const float low = static_cast<float>(std::numeric_limits<int>::min());
    // The largest float below 2^31, as INT_MAX itself rounds up to 2^31.
    const float high = std::nextafter(static_cast<float>(std::numeric_limits<int>::max()), 0.0f);
    return static_cast<int>(std::fmax(low, std::fmin(std::trunc(value), high)));
}

} // namespace

GameLogic::GameLogic(Game::GameManager* manager) : m_gameManager(manager) {
    EVT::EventBus& bus = EVT::EventBus::instance();
    bus.addConsumer(ET_ENDLEVEL, this);
    bus.addConsumer(ET_GAMEOVER, this);
    CFG::InfoParser& cfg = CFG::parser();
    unsigned int seed = cfg.getNumber<unsigned int>("GAME_SEED");
    if (seed == 0) {
        seed = static_cast<unsigned int>(std::time(nullptr));
    }
    m_random = std::make_unique<RNG::RandUniversal>();
    m_random->initialise(seed);
    m_autoPauseDelay = cfg.getNumber<unsigned long>("AUTO_PAUSE_DELAY");
}

GameLogic::~GameLogic() {
    EVT::EventBus::instance().removeConsumer(this);
    doExit("");
}

void GameLogic::setPause(bool paused) {
    if (!paused) {
        return;
    }
    // A level end or game over already decided must survive the pause: the creator has
    // stopped looking for the end of the level, so it would never be reported again.
    if (m_nextState == STATE_ENDLEVEL || m_nextState == STATE_GAMEOVER) {
        m_pendingExit = m_nextState;
    }
    m_nextState = STATE_PAUSED;
}

void GameLogic::onEnter(const std::string& fromState, const std::string&) {
    if (!m_view) {
        newGame();
    } else if (fromState == STATE_ENDLEVEL) {
        m_world->newLevel(m_levelCount);
        m_creator->newLevel(m_levelCount);
        m_player->reset();
    }

    CFG::InfoParser& cfg = CFG::parser();
    m_player->incAmmo(truncToInt(cfg.getNumber<float>("EXTRA_AMMO_MULT") *
                                 static_cast<float>(m_creator->getTotalCows())));
    EVT::EventBus& bus = EVT::EventBus::instance();
    m_player->setControlsOn(true);
    EVT::Event_InputController choice(EVT::ET_INPUT_CONTROLLER, GAME_CONTROLLER, 1);
    bus.raiseEvent(&choice, false);
    // The pauser lives only while the game is played: activity on the end-of-level screens or
    // after the game must not arm a pause that would arrive in the menus.
    if (!m_autoPauser) {
        // Without a delay there is nothing to watch: the pauser's timer never starts.
        std::vector<int> activity;
        if (m_autoPauseDelay != 0) {
            activity = {ET_FIRE, ET_TURN_CW, ET_TURN_CCW};
        }
        m_autoPauser = std::make_unique<Game::AutoPauser>(m_autoPauseDelay, activity);
    }
    m_autoPauser->enable(0);
    if (cfg.getFlag("MUSIC_ON")) {
        EVT::EventWithString music(EVT::ET_MUSIC, "GAME_MUSIC");
        bus.raiseEvent(&music, false);
    }
    m_nextState = m_pendingExit;
    m_pendingExit.clear();
}

void GameLogic::newGame() {
    m_levelCount = 0;
    Globals::VARS.level = 0;
    Globals::VARS.score = 0;
    m_pendingExit.clear();

    m_inputController = std::make_unique<Input::InputController>(
        GAME_CONTROLLER, Globals::instance().screenAreaRenderer);
    m_view = std::make_unique<GameView>(m_inputController.get());
    m_gameManager->getViewManager()->add(m_view.get());

    m_world = std::make_unique<GameWorld>(m_levelCount, m_view.get(), pointFromCfg("GROUND_POS"));
    m_player = std::make_unique<Player>(m_world.get());
    m_view->setWorld(m_world.get());
    m_view->setPlayer(m_player.get());

    m_creator = std::make_unique<CowCreator>(m_levelCount, pointFromCfg("GROUND_TARGET"),
                                             m_player.get(), m_random.get());
    m_world->setCreator(m_creator.get());

    m_playerInput = std::make_unique<PlayerInput>(m_player.get());
    m_inputEventManager = std::make_unique<InputEventManager>(m_view.get());

    const std::string layout = CFG::parser().get("GAME_INPUT_CFG");
    PlayerScreenAreaFactory factory(m_view.get(), layout);
    if (!m_inputController->init(layout, &factory)) {
        FATAL_ABORT("Failed to create GAME InputController using " + layout + ": " +
                    m_inputController->getProblem());
    }
    if (m_inputController->getName() != GAME_CONTROLLER) {
        Util::warnOnce("Input layout " + layout + ": INPUT_CONTROLLER_NAME is \"" +
                       m_inputController->getName() + "\", but the game turns on \"" +
                       GAME_CONTROLLER + "\", so the layout is never used");
    }
}

std::string GameLogic::onUpdate(long elapsed) {
    if (m_view) {
        m_creator->onUpdate(elapsed);
        m_world->onUpdate(elapsed);
        m_player->onUpdate(elapsed);
    }
    if (!m_nextState.empty()) {
        leavePlay();
    }
    return m_nextState;
}

void GameLogic::leavePlay() {
    m_autoPauser.reset();
    if (!m_player) {
        return;
    }
    // The game's controls rest until the game is entered again; switching the controller off
    // also lets go of whatever the player held.
    m_player->setControlsOn(false);
    EVT::Event_InputController off(EVT::ET_INPUT_CONTROLLER, GAME_CONTROLLER, 0);
    EVT::EventBus::instance().raiseEvent(&off, false);
}

void GameLogic::doExit(const std::string&) {
    m_autoPauser.reset();
    if (m_view) {
        m_gameManager->getViewManager()->remove(m_view.get());
    }
    m_view.reset();
    m_inputEventManager.reset();
    m_creator.reset();
    m_playerInput.reset();
    m_player.reset();
    m_world.reset();
    m_inputController.reset();
    m_pendingExit.clear();
    if (Globals::VARS.score > Globals::VARS.bestScore) {
        Globals::VARS.bestScore = Globals::VARS.score;
    }
}

void GameLogic::handleEvent(EVT::I_Event* event) {
    if (event->type == ET_GAMEOVER) {
        m_nextState = STATE_GAMEOVER;
        return;
    }
    // Only the first end of a level counts, and only while a game exists to count it.
    if (event->type != ET_ENDLEVEL || !m_nextState.empty() || !m_player) {
        return;
    }
    m_nextState = STATE_ENDLEVEL;
    ++m_levelCount;
    const int ammo = m_player->getAmmo();
    Globals::VARS.level = m_levelCount;
    Globals::VARS.bonus = ammo;
    Globals::VARS.score += ammo * m_levelCount;
}

} // namespace Tarvel
