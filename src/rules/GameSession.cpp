#include "rules/GameSession.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "EVT/I_Event.h"
#include "MathStuff/PointsString.h"
#include "rules/CowCreator.h"
#include "rules/GameWorld.h"
#include "rules/Globals.h"
#include "rules/MyEventType.h"
#include "rules/Player.h"
#include "rules/PlayerInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvel {

namespace {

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

GameSession::GameSession(unsigned int seed, const Game::I_View* view, I_SessionObserver* observer)
    : m_seed(seed), m_observer(observer) {
    m_random.initialise(seed);
    Globals::VARS.level = 0;
    Globals::VARS.score = 0;
    m_world = std::make_unique<GameWorld>(m_levelCount, view, pointFromCfg("GROUND_POS"));
    m_player = std::make_unique<Player>(m_world.get(), m_clock);
    m_creator = std::make_unique<CowCreator>(m_levelCount, pointFromCfg("GROUND_TARGET"),
                                             m_player.get(), &m_random, m_clock);
    m_world->setCreator(m_creator.get());
    m_playerInput = std::make_unique<PlayerInput>(m_player.get(), m_clock);
    EVT::EventBus& bus = EVT::EventBus::instance();
    bus.addConsumer(ET_ENDLEVEL, this);
    bus.addConsumer(ET_GAMEOVER, this);
    if (m_observer) {
        m_observer->setSession(this);
    }
}

GameSession::~GameSession() {
    EVT::EventBus::instance().removeConsumer(this);
    if (m_observer) {
        m_observer->setSession(nullptr);
    }
}

void GameSession::enter(Entry entry) {
    if (m_observer) {
        m_observer->entered(entry);
    }
    if (entry == Entry::NEXT_LEVEL && m_outcome == Outcome::LEVEL_ENDED) {
        m_world->newLevel(m_levelCount);
        m_creator->newLevel(m_levelCount);
        m_player->reset();
        m_outcome = Outcome::PLAYING;
        m_levelTime = 0;
    }
    // The ammunition is topped up when a level starts; coming back from a pause adds nothing,
    // unless the game is played under the old rule that did.
    const bool levelStarts = entry == Entry::START || entry == Entry::NEXT_LEVEL;
    if (levelStarts || CFG::parser().getFlag("RESUME_ADDS_AMMO")) {
        m_player->incAmmo(truncToInt(CFG::parser().getNumber<float>("EXTRA_AMMO_MULT") *
                                     static_cast<float>(m_creator->getTotalCows())));
    }
    m_player->setControlsOn(true);
}

void GameSession::leave() {
    if (m_observer) {
        m_observer->left();
    }
    m_player->setControlsOn(false);
}

GameSession::Outcome GameSession::onUpdate(long ms) {
    ms = std::clamp(ms, 0L, MAX_PASS_MS);
    if (m_observer) {
        m_observer->passed(ms);
    }
    m_inPass = true;
    m_clock.update(static_cast<unsigned long>(ms));
    m_creator->onUpdate(ms);
    m_world->onUpdate(ms);
    m_player->onUpdate(ms);
    m_inPass = false;
    if (m_outcome == Outcome::PLAYING) {
        m_levelTime += ms;
    }
    return m_outcome;
}

void GameSession::handleEvent(EVT::I_Event* event) {
    if (event->type == ET_GAMEOVER) {
        m_outcome = Outcome::GAME_OVER;
        return;
    }
    // Only the first end of a level counts.
    if (event->type != ET_ENDLEVEL || m_outcome != Outcome::PLAYING) {
        return;
    }
    m_outcome = Outcome::LEVEL_ENDED;
    ++m_levelCount;
    const int ammo = m_player->getAmmo();
    Globals::VARS.level = m_levelCount;
    Globals::VARS.bonus = ammo;
    // Kept within int however long the game and large the ammunition.
    const long long score = static_cast<long long>(Globals::VARS.score) +
                            static_cast<long long>(ammo) * static_cast<long long>(m_levelCount);
    Globals::VARS.score =
        static_cast<int>(std::min<long long>(score, std::numeric_limits<int>::max()));
}

GameSession::LevelStats GameSession::getLevelStats() const {
    const GameWorld::Tally& tally = m_world->getTally();
    return {.cowsSent = m_creator->getCowsSent(),
            .cowsShot = tally.shot,
            .cowsChained = tally.chained,
            .cowsGrounded = tally.grounded,
            .shotsFired = m_player->getShotsFired(),
            .timeMs = m_levelTime};
}

} // namespace Tarvel
