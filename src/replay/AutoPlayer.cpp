#include "replay/AutoPlayer.h"

#include "EVT/EventBus.h"
#include "rules/CowList.h"
#include "rules/ESA.h"
#include "rules/GameSession.h"
#include "rules/GameWorld.h"
#include "rules/MyEventType.h"
#include "rules/Player.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarvel {

namespace {

// The cannon turns one step every 1/60 s while a turn is held.
constexpr float STEP_MS = 1000.0f / 60.0f;
// How finely a badger's flight is followed when looking for the closest approach, and for
// how long at most: a badger that flies for minutes is long out of sight.
constexpr long FLIGHT_SAMPLE_MS = 25;
constexpr long MAX_FLIGHT_MS = 10000;
// The angles tried between the cannon's limits, at most: whatever the limits and the turn
// step, a decision takes a bounded time.
constexpr int MAX_ANGLES = 721;

void raise(int type) {
    EVT::EventBus::instance().raiseEvent(type, false);
}

} // namespace

AutoPlayer::AutoPlayer(const GameSession& session, const Options& options)
    : m_session(session), m_options(options), m_random(options.seed) {}

void AutoPlayer::act(long ms) {
    watch(ms);
    m_sinceDecision += ms;
    if (m_sinceDecision >= m_options.reactionMs || (m_target && m_cows.count(m_target) == 0)) {
        m_sinceDecision = 0;
        decide();
    }
    steer();
}

// Follows every cow that is still falling, with its velocity from the last two passes.
void AutoPlayer::watch(long ms) {
    std::map<const ESA*, Seen> now;
    for (const ESA* cow : m_session.getWorld()->getCows()->getCollection()) {
        if (cow->isExploding()) {
            continue;
        }
        Seen seen;
        seen.position = cow->getOrientation().position;
        if (const auto before = m_cows.find(cow); before != m_cows.end() && ms > 0) {
            seen.velocity =
                (seen.position - before->second.position) * (1000.0f / static_cast<float>(ms));
            seen.age = before->second.age + ms;
            seen.claimedFor = std::max(0L, before->second.claimedFor - ms);
        }
        now.emplace(cow, seen);
    }
    m_cows.swap(now);
    if (m_target && m_cows.count(m_target) == 0) {
        m_target = nullptr;
    }
}

float AutoPlayer::missDistance(const Seen& cow, float angle, long& flightMs) const {
    const Player& player = *m_session.getPlayer();
    const MathStuff::Orientation<float> barrel = player.getBarrelOrientationAt(angle);
    const MathStuff::Vector3<float> velocity = barrel.direction * player.getBulletSpeed();
    const float turnMs =
        std::fabs(angle - player.getAngle()) / std::max(player.getTurnAngle(), 1e-3f) * STEP_MS;
    const long alive = static_cast<long>(
        std::min(player.getBadgerAliveTime(), static_cast<unsigned long>(MAX_FLIGHT_MS)));
    float best = std::numeric_limits<float>::max();
    for (long t = 0; t <= alive; t += FLIGHT_SAMPLE_MS) {
        const float flight = static_cast<float>(t) / 1000.0f;
        const float cowTime = flight + turnMs / 1000.0f;
        const MathStuff::Vector3<float> badger = barrel.position + velocity * flight;
        const MathStuff::Vector3<float> target = cow.position + cow.velocity * cowTime;
        const MathStuff::Vector3<float> gap = badger - target;
        const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
        if (distance < best) {
            best = distance;
            flightMs = t + static_cast<long>(turnMs);
        }
    }
    return best;
}

// The lowest cow it has seen long enough and that no badger is on its way to, if a shot can
// reach it; the angle for that shot, with the aiming error.
void AutoPlayer::decide() {
    const Player& player = *m_session.getPlayer();
    // Counted in whole steps: an angle far from 0 plus a small step would stay where it is.
    const float low = player.getMinAngle();
    const float span = player.getMaxAngle() - low;
    const float step = std::max({player.getTurnAngle(), 0.25f, span / (MAX_ANGLES - 1)});
    const int angles = std::isfinite(span) && span >= 0.0f
                           ? std::min(static_cast<int>(span / step) + 1, MAX_ANGLES)
                           : 0;
    const ESA* chosen = nullptr;
    float chosenHeight = std::numeric_limits<float>::max();
    float chosenAngle = 0.0f;
    long chosenFlight = 0;
    for (const auto& [cow, seen] : m_cows) {
        if (seen.age < m_options.reactionMs || seen.claimedFor > 0 ||
            seen.position.y >= chosenHeight) {
            continue;
        }
        float bestMiss = std::numeric_limits<float>::max();
        float bestAngle = 0.0f;
        long bestFlight = 0;
        for (int i = 0; i < angles; ++i) {
            const float angle = low + static_cast<float>(i) * step;
            long flight = 0;
            if (const float miss = missDistance(seen, angle, flight); miss < bestMiss) {
                bestMiss = miss;
                bestAngle = angle;
                bestFlight = flight;
            }
        }
        if (bestMiss < cow->getRadius() * 2.0f) {
            chosen = cow;
            chosenHeight = seen.position.y;
            chosenAngle = bestAngle;
            chosenFlight = bestFlight;
        }
    }
    m_target = chosen;
    if (chosen) {
        std::normal_distribution<float> error(0.0f, m_options.aimErrorDegrees);
        m_goal = chosenAngle + (m_options.aimErrorDegrees > 0.0f ? error(m_random) : 0.0f);
        m_flightMs = chosenFlight;
    }
}

// Holds a turn towards the goal, and fires once there.
void AutoPlayer::steer() {
    const Player& player = *m_session.getPlayer();
    int want = 0;
    if (m_target) {
        const float off = m_goal - player.getAngle();
        if (std::fabs(off) > player.getTurnAngle() * 0.5f) {
            want = off < 0.0f ? -1 : 1;
        }
        // At a limit the cannon can go no further: fire from there.
        if ((want < 0 && player.getAngle() <= player.getMinAngle()) ||
            (want > 0 && player.getAngle() >= player.getMaxAngle())) {
            want = 0;
        }
    }
    if (want != m_turning) {
        if (m_turning != 0) {
            raise(m_turning < 0 ? ET_STOP_TURN_CW : ET_STOP_TURN_CCW);
        }
        if (want != 0) {
            raise(want < 0 ? ET_START_TURN_CW : ET_START_TURN_CCW);
        }
        m_turning = want;
    }
    if (m_target && want == 0 && player.getAmmo() > 0) {
        raise(ET_FIRE);
        m_cows[m_target].claimedFor = m_flightMs + m_options.reactionMs;
        m_target = nullptr;
    }
}

} // namespace Tarvel
