#include "rules/GameWorld.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "EVT/EventBus.h"
#include "rules/Badger.h"
#include "rules/BadgerList.h"
#include "rules/CowCreator.h"
#include "rules/CowList.h"
#include "rules/ESA.h"
#include "rules/GameSound.h"
#include "rules/Globals.h"
#include "rules/MyEventType.h"

#include <algorithm>
#include <cmath>

namespace Tarvel {

namespace {

// The collision rule: the radii together reach further than the centres are apart. Computed
// exactly as written, with one square root per pair, so that the fast scans below decide
// every pair the same way.
inline bool touches(float ax, float ay, float az, float ar, float bx, float by, float bz,
                    float br) {
    const float dx = bx - ax;
    const float dy = by - ay;
    const float dz = bz - az;
    return ar + br > std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Whether the body at (x, y, z) with radius r touches any of the n bodies. Written without an
// early exit so that the compiler can run it over several bodies at once.
inline bool touchesAny(float x, float y, float z, float r, const float* bx, const float* by,
                       const float* bz, const float* br, std::size_t n) {
    unsigned int hits = 0;
    for (std::size_t i = 0; i < n; ++i) {
        hits |= touches(x, y, z, r, bx[i], by[i], bz[i], br[i]) ? 1U : 0U;
    }
    return hits != 0;
}

} // namespace

void GameWorld::Bodies::clear() {
    objects.clear();
    x.clear();
    y.clear();
    z.clear();
    r.clear();
}

void GameWorld::Bodies::add(ESA* esa) {
    const MathStuff::Vector3<float>& p = esa->getOrientation().position;
    objects.push_back(esa);
    x.push_back(p.x);
    y.push_back(p.y);
    z.push_back(p.z);
    r.push_back(esa->getRadius());
}

GameWorld::GameWorld(int, const Game::I_View* gameView, const MathStuff::Vector3<float>& ground)
    : m_view(gameView), m_cows(std::make_unique<CowList>()),
      m_badgers(std::make_unique<BadgerList>()), m_groundPos(ground) {
    CFG::InfoParser& cfg = CFG::parser();
    m_maxLife = cfg.getNumber<int>("WORLD_LIFE");
    m_life = m_maxLife;
    m_groundCowAdjustY = cfg.getNumber<float>("GROUND_COW_ADJUST_Y");
}

GameWorld::~GameWorld() = default;

void GameWorld::setCreator(CowCreator* creator) {
    creator->setCows(m_cows.get());
}

void GameWorld::addBadger(Badger* badger) {
    m_badgers->add(badger);
}

const CowList* GameWorld::getCows() const {
    return m_cows.get();
}

const BadgerList* GameWorld::getBadgers() const {
    return m_badgers.get();
}

const MathStuff::Vector3<float>& GameWorld::getGroundPos() const {
    return m_groundPos;
}

float GameWorld::getLifePercent() const {
    return m_maxLife == 0 ? 0.0f
                          : static_cast<float>(m_life) * 100.0f / static_cast<float>(m_maxLife);
}

void GameWorld::newLevel(int) {
    m_cows->clear();
    m_badgers->clear();
    m_tally = {};
    m_scoreCues.clear();
}

void GameWorld::onUpdate(long ms) {
    for (ScoreCue& cue : m_scoreCues) {
        cue.ageMs += std::max(ms, 0L);
    }
    std::erase_if(m_scoreCues, [](const ScoreCue& cue) { return cue.ageMs > SCORE_CUE_MS; });
    m_cows->onUpdate(ms);
    m_badgers->onUpdate(ms);
    // Nothing moves and no radius changes during the rules below (radii slew on their timers),
    // so positions and radii can be gathered once.
    badgerHits();
    chainExplosions();
    grounding();
}

// Each cow that is not exploding explodes on the first badger in list order that it touches,
// exploding or not; that badger explodes too.
void GameWorld::badgerHits() {
    m_targets.clear();
    for (ESA* badger : m_badgers->getCollection()) {
        m_targets.add(badger);
    }
    if (m_targets.size() == 0) {
        return;
    }
    bool firstHit = true;
    const std::size_t n = m_targets.size();
    const float* bx = m_targets.x.data();
    const float* by = m_targets.y.data();
    const float* bz = m_targets.z.data();
    const float* br = m_targets.r.data();
    for (ESA* cow : m_cows->getCollection()) {
        if (cow->isExploding()) {
            continue;
        }
        const MathStuff::Vector3<float>& p = cow->getOrientation().position;
        const float r = cow->getRadius();
        // Most cows touch no badger: find that out fast, and look for the first one only
        // when there is one.
        if (!touchesAny(p.x, p.y, p.z, r, bx, by, bz, br, n)) {
            continue;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (touches(p.x, p.y, p.z, r, bx[i], by[i], bz[i], br[i])) {
                cow->explode(ESA::EXPLODE_SHOT);
                m_targets.objects[i]->explode(ESA::EXPLODE_CHAIN);
                Globals::VARS.score += 2;
                ++m_tally.shot;
                m_scoreCues.push_back({.position = p, .points = 2});
                if (firstHit) {
                    firstHit = false;
                    playGameSound("COW_HIT_BADGER");
                }
                break;
            }
        }
    }
}

// Each cow that is not exploding explodes when it touches a cow that is exploding other than
// on the ground. A cow caught here counts for the cows after it in the same pass.
void GameWorld::chainExplosions() {
    m_targets.clear();
    for (ESA* cow : m_cows->getCollection()) {
        if (cow->isExploding() && cow->getState() != ESA::EXPLODE_GROUND) {
            m_targets.add(cow);
        }
    }
    if (m_targets.size() == 0) {
        return;
    }
    bool firstHit = true;
    for (ESA* cow : m_cows->getCollection()) {
        if (cow->isExploding()) {
            continue;
        }
        const MathStuff::Vector3<float>& p = cow->getOrientation().position;
        const float r = cow->getRadius();
        // Which exploding cow is found first does not matter, only whether one is.
        if (touchesAny(p.x, p.y, p.z, r, m_targets.x.data(), m_targets.y.data(), m_targets.z.data(),
                       m_targets.r.data(), m_targets.size())) {
            cow->explode(ESA::EXPLODE_CHAIN);
            Globals::VARS.score += 1;
            ++m_tally.chained;
            m_scoreCues.push_back({.position = p, .points = 1});
            if (firstHit) {
                firstHit = false;
                playGameSound("COW_HIT_COW");
            }
            m_targets.add(cow);
        }
    }
}

// A cow that is not exploding and reaches the ground explodes there and costs one life.
void GameWorld::grounding() {
    bool firstLanding = true;
    const float groundY = m_groundPos.y + m_groundCowAdjustY;
    for (ESA* cow : m_cows->getCollection()) {
        if (cow->isExploding()) {
            continue;
        }
        if (groundY > cow->getOrientation().position.y - cow->getRadius()) {
            cow->explode(ESA::EXPLODE_GROUND);
            --m_life;
            ++m_tally.grounded;
            if (m_life <= 0) {
                playGameSound("GAME_OVER");
                EVT::EventBus::instance().raiseEvent(ET_GAMEOVER, false);
            } else if (firstLanding) {
                firstLanding = false;
                playGameSound("COW_HIT_GROUND");
            }
        }
    }
}

} // namespace Tarvel
