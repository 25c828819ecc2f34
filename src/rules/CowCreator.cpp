/*
 * Schedules and builds each level's cows. newLevel reads the level's HERD_WAVES list through
 * WaveGettor and appends it to the waves read so far. generateNextWave turns the current wave into
 * a list of delays. onUpdate counts game time down, creates each cow as it falls due, and moves to
 * the next wave when one runs out. When no wave remains, a repeating timer waits for the cow list
 * to empty and then raises ET_ENDLEVEL.
 */
#include "rules/CowCreator.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "EVT/EventBus.h"
#include "MathStuff/AxisRotation.h"
#include "RNG/I_Random.h"
#include "Util/Fatal.h"
#include "Util/StringUtils.h"
#include "rules/Cow.h"
#include "rules/CowList.h"
#include "rules/GameSound.h"
#include "rules/I_CowPosMaker.h"
#include "rules/MyEventType.h"

#include <algorithm>
#include <limits>

namespace Tarvel {

namespace {
constexpr unsigned long END_LEVEL_CHECK_PERIOD = 500;
} // namespace

// Example: with extraCows 2, the item "4:10" gives (6, 10000) and adds 6 to totalCows.
std::pair<int, unsigned long> CowCreator::WaveGettor::operator()(const std::string& item) {
    std::vector<std::string> parts;
    Util::splitString(item, ":", parts, false, true);
    if (parts.size() != 2) {
        Util::stopOnDataFault("Invalid HERD Wave part: " + item +
                              ". Expected <num cows>:<duration>, 2 parts not " +
                              std::to_string(parts.size()));
    }
    // Kept within int however many levels the extra cows have grown over.
    const long long most = std::numeric_limits<int>::max();
    const int cows = static_cast<int>(
        std::min(static_cast<long long>(Util::strToNum<int>(parts[0], 10)) + extraCows, most));
    totalCows = static_cast<int>(std::min(static_cast<long long>(totalCows) + cows, most));
    const unsigned long duration = Util::strToNum<unsigned long>(parts[1], 10) * 1000UL;
    return {cows, duration};
}

CowCreator::CowCreator(int startLevel, const MathStuff::Vector3<float>& target,
                       I_CowPosMaker* maker, RNG::I_Random* rng,
                       Game::TimerBase::TimerManager& clock)
    : m_posMaker(maker), m_clock(&clock), m_groundTarget(target),
      m_endLevelTimer(this, &CowCreator::endLevelTimerFired, clock), m_random(rng) {
    CFG::InfoParser& cfg = CFG::parser();
    // Read before newLevel, which needs it to choose the wave list. The ranges below are used only
    // when onUpdate creates a cow, so they can be read afterwards.
    m_maxLevel = cfg.getNumber<int>("MAX_LEVEL");
    newLevel(startLevel);
    m_leftMax = cfg.getNumber<float>("COW_LEFT_MAX");
    m_rightMax = cfg.getNumber<float>("COW_RIGHT_MAX");
    m_minSpeed = cfg.getNumber<float>("COW_MIN_SPEED");
    m_maxSpeed = cfg.getNumber<float>("COW_MAX_SPEED");
    m_minAngle = cfg.getNumber<float>("COW_MIN_ANGLE");
    m_maxAngle = cfg.getNumber<float>("COW_MAX_ANGLE");
}

CowCreator::~CowCreator() = default;

int CowCreator::getTotalCows() const {
    return m_totalCows;
}

void CowCreator::setCows(CowList* list) {
    m_cows = list;
}

void CowCreator::newLevel(int newLevel) {
    m_level = newLevel;
    // Beyond the last level with its own list the lists repeat, with more cows each round.
    const int listNumber = m_maxLevel >= 0 ? m_level % (m_maxLevel + 1) : m_level;
    // Example: with MAX_LEVEL 4, level 7 uses HERD_WAVES_2 (7 % 5) and adds EXTRA_COWS_MULT times
    // 3 cows to each wave. A negative MAX_LEVEL uses the level's own list.
    int extra = 0;
    if (m_level > m_maxLevel) {
        extra = static_cast<int>(std::min<long long>(
            static_cast<long long>(CFG::parser().getNumber<int>("EXTRA_COWS_MULT")) *
                (m_level - m_maxLevel),
            std::numeric_limits<int>::max()));
    }
    WaveGettor gettor(extra);
    std::vector<std::pair<int, unsigned long>> items;
    CFG::parser().getObjects("HERD_WAVES_" + std::to_string(listNumber), gettor, items);
    // The waves are appended and m_waveIndex is left as it is. The new waves are therefore sent
    // from where the index stands, which is the first of this level's once every earlier wave has
    // been sent.
    m_waves.insert(m_waves.end(), items.begin(), items.end());
    // Counts this level's cows only, extras included; the ammunition top-up reads this through
    // getTotalCows.
    m_totalCows = gettor.totalCows;
    m_cowsSent = 0;
    // Drops any overdue time left from the last level, so this level's first cow is timed from
    // now.
    m_nextCowIn = 0;
    generateNextWave();
}

void CowCreator::generateNextWave() {
    m_spawnTimes.clear();
    m_cowIndex = 0;
    // Past the last wave nothing more is scheduled; the end-of-level check then runs every 500 ms
    // until it raises the event.
    if (m_waveIndex >= static_cast<int>(m_waves.size())) {
        m_endLevelTimer.start(END_LEVEL_CHECK_PERIOD, END_LEVEL_CHECK_PERIOD);
        return;
    }
    const auto& [waveCows, duration] = m_waves[m_waveIndex];
    for (int i = 0; i < waveCows; ++i) {
        m_spawnTimes.push_back(
            static_cast<unsigned long>(m_random->getFloat() * static_cast<float>(duration)));
    }
    if (m_spawnTimes.empty()) {
        // A wave without cows is a pause of its duration.
        scheduleNextCow(duration);
        return;
    }
    std::sort(m_spawnTimes.begin(), m_spawnTimes.end());
    // From times to delays. Cows drawn at the same time come 1 ms apart; the running sum may then
    // be ahead of the next time, which also gives 1 ms.
    unsigned long sum = m_spawnTimes[0];
    // Example: the times 300, 300 and 1000 become the delays 300, 1 and 699. The second time is
    // not after the sum 300, so it takes 1 ms; the third is 1000 minus 301.
    for (std::size_t i = 1; i < m_spawnTimes.size(); ++i) {
        const unsigned long delay = m_spawnTimes[i] <= sum ? 1UL : m_spawnTimes[i] - sum;
        m_spawnTimes[i] = delay;
        sum += delay;
    }
    scheduleNextCow(m_spawnTimes[0]);
}

void CowCreator::scheduleNextCow(unsigned long delay) {
    // The schedule moves on by 1 ms at least: a first cow drawn at 0 ms, or an empty wave of
    // 0 s, takes 1 ms.
    m_nextCowIn += static_cast<long>(delay == 0 ? 1UL : delay);
    m_cowScheduled = true;
}

void CowCreator::onUpdate(long ms) {
    // Without a cow list, or with nothing scheduled, the countdown does not move; a negative ms is
    // ignored below.
    if (!m_cows || !m_cowScheduled) {
        return;
    }
    if (ms > 0) {
        m_nextCowIn -= ms;
    }
    // A long pass may take in the times of several cows: each comes in its turn.
    while (m_cowScheduled && m_nextCowIn <= 0) {
        // Example: with a cow due in 10 ms and delays of 5 and 100 to follow, a 50 ms pass sends
        // two cows and leaves the third due in 65 ms.
        m_cowScheduled = false;
        // An empty wave has no spawn times, so its pause ends here without a cow, and the index
        // step below moves on to the next wave.
        if (!m_spawnTimes.empty()) {
            m_cows->add(createCow());
            ++m_cowsSent;
            if (m_cowIndex == 0) {
                playGameSound("WAVE_APPEAR");
            }
        }
        ++m_cowIndex;
        if (m_cowIndex < static_cast<int>(m_spawnTimes.size())) {
            scheduleNextCow(m_spawnTimes[m_cowIndex]);
        } else {
            ++m_waveIndex;
            generateNextWave();
        }
    }
}

void CowCreator::endLevelTimerFired(Game::Timer<CowCreator>*) {
    // The level goes on while any cow, flying or still exploding, is in the list; exploding cows
    // stay until they are purged.
    if (m_cows && !m_cows->getCollection().empty()) {
        return;
    }
    m_endLevelTimer.stop();
    EVT::EventBus::instance().raiseEvent(ET_ENDLEVEL, false);
}

Cow* CowCreator::createCow() {
    // Read once per run.
    CFG::InfoParser& cfg = CFG::parser();
    static const float l_cowScaleMin = cfg.getNumber<float>("COW_SCALE_MIN");
    static const float l_cowScaleMax = cfg.getNumber<float>("COW_SCALE_MAX");
    static const float l_cowRadius = cfg.getNumber<float>("COW_RADIUS");
    static const float l_cowExplodeInc = cfg.getNumber<float>("COW_EXPLODE_INC_RATE");
    static const float l_cowExplodeDec = cfg.getNumber<float>("COW_EXPLODE_DEC_RATE");
    static const float l_cowMaxExplodeBase = cfg.getNumber<float>("COW_EXPLODE_MAX_BASE");
    static const float l_cowMaxExplodeMult = cfg.getNumber<float>("COW_EXPLODE_MAX_MULT");
    static const float l_cowMinExplode = cfg.getNumber<float>("COW_EXPLODE_MIN");
    static const float l_cowStartCrashY = cfg.getNumber<float>("COW_START_CRASH_Y");
    static const float l_cowLookDownChangeMax = cfg.getNumber<float>("COW_LOOK_DOWN_CHANGE_MAX");
    static const float l_cowLookDownMax = cfg.getNumber<float>("COW_LOOK_DOWN_MAX");
    static const float l_cowLookDownMin = cfg.getNumber<float>("COW_LOOK_DOWN_MIN");
    static const float l_cowSlewRate = cfg.getNumber<float>("COW_SLEW_RATE");
    static const float l_cowMinDiff = cfg.getNumber<float>("COW_MIN_DIFF");

    // The size range is one wider than the keys' difference.
    const float size =
        l_cowScaleMin + m_random->getFloat() * (l_cowScaleMax + 1.0f - l_cowScaleMin);
    ESAInfo info;
    info.scale = size;
    info.radius = l_cowRadius;
    info.explodeIncRate = l_cowExplodeInc;
    info.explodeDecRate = l_cowExplodeDec;
    // Bigger cows explode wider. Example: with scale keys 1 and 3, mult 2 and base 5, a cow of
    // size 2.5 gets explodeMax 1.5 * 2 + 5 = 8.
    info.explodeMax = (size - l_cowScaleMin) * l_cowMaxExplodeMult + l_cowMaxExplodeBase;
    info.explodeMin = l_cowMinExplode;
    info.startCrashY = l_cowStartCrashY;
    info.lookDownChangeMax = l_cowLookDownChangeMax;
    info.cowSlewRate = l_cowSlewRate;
    info.cowMinDiff = l_cowMinDiff;
    info.lookDownLimit =
        l_cowLookDownMin + m_random->getFloat() * (l_cowLookDownMax - l_cowLookDownMin);
    Cow* cow = new Cow(info, *m_clock);
    setCowOrientation(cow);
    return cow;
}

void CowCreator::setCowOrientation(Cow* cow) {
    MathStuff::Orientation<float>& o = cow->getOrientation();
    // As with the size, the angle, the sideways aim offset and the speed are each drawn from a
    // range one wider than their keys' difference.
    const float angle = m_minAngle + m_random->getFloat() * (m_maxAngle + 1.0f - m_minAngle);
    o.position = m_posMaker->getCowPos(angle);

    MathStuff::Vector3<float> aim = m_groundTarget;
    aim.x += m_leftMax + m_random->getFloat() * (m_rightMax + 1.0f - m_leftMax);
    MathStuff::Vector3<float> d = aim - o.position;
    d.normalise();

    // Pitch so that the facing rises or falls as d does, then turn it sideways.
    MathStuff::Vector3<float> axis = crossProduct(o.up, o.direction);
    axis.normalise();
    const float pitch = -MathStuff::asinDegrees(d.y);
    o.direction = MathStuff::rotateAboutAxis(o.direction, axis, pitch);
    o.up = MathStuff::rotateAboutAxis(o.up, axis, pitch);
    o.direction = MathStuff::rotateAboutAxis(o.direction, o.up, MathStuff::asinDegrees(d.x));

    const float speedNow = m_minSpeed + m_random->getFloat() * (m_maxSpeed + 1.0f - m_minSpeed);
    // The velocity, not the facing, carries the cow to its aim until Cow::onUpdate zeroes it below
    // crash height. From then on the cow flies and dives along the facing set above, at this
    // speed.
    cow->setDirection(d * speedNow);
    cow->setSpeed(speedNow);
}

} // namespace Tarvel
