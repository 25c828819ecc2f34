#pragma once

#include "MathStuff/Vector3.h"

#include <map>
#include <random>

namespace Tarvel {

class ESA;
class GameSession;

// A built-in player for trying the game without a person: it watches the falling cows, picks
// the lowest one it can reach, turns the cannon to where a badger would meet it and fires.
// It is slowed by a reaction time (it sees a new cow, and changes its mind, only that long
// after) and aims with a normally distributed error. It plays through the game's own events,
// raised between passes as a player's keys would be.
class AutoPlayer final {
public:
    struct Options {
        long reactionMs = 250;
        float aimErrorDegrees = 2.0f;
        unsigned int seed = 1;
    };

    // The session (not owned) must outlive the player.
    AutoPlayer(const GameSession& session, const Options& options);

    // Looks at the world after a pass of ms and acts.
    void act(long ms);

private:
    struct Seen {
        MathStuff::Vector3<float> position;
        MathStuff::Vector3<float> velocity;
        long age = 0;
        // Game time until a badger fired at it has had its chance.
        long claimedFor = 0;
    };

    void watch(long ms);
    void decide();
    void steer();
    // How close a badger fired at angle comes to the cow (seen now, the cannon reaching angle
    // after turning), and when.
    float missDistance(const Seen& cow, float angle, long& flightMs) const;

    const GameSession& m_session;
    Options m_options;
    std::mt19937 m_random;
    std::map<const ESA*, Seen> m_cows;
    const ESA* m_target = nullptr;
    float m_goal = 0.0f;
    long m_flightMs = 0;
    long m_sinceDecision = 0;
    // -1 turning clockwise, 1 counter-clockwise, 0 still.
    int m_turning = 0;
};

} // namespace Tarvel
