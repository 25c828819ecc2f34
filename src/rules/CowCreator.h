#pragma once

#include "CFG/InfoParser.h"
#include "GameCore/Timer.h"
#include "MathStuff/Vector3.h"

#include <utility>
#include <vector>

namespace RNG {
class I_Random;
}

namespace Tarvel {

class Cow;
class CowList;
class I_CowPosMaker;

// Sends each level's herd waves: the cows of a wave appear at random times spread over the
// wave's duration, each with a random size, spawn point, aim point and speed. Raises
// "ENDLEVEL" once every wave has been sent and no cow is left.
class CowCreator {
public:
    // Turns one wave item, "<cows>:<seconds>", into (cows + extraCows, milliseconds) and
    // counts the cows. An item of any other shape stops the program.
    class WaveGettor final : public CFG::InfoParser::ObjGettor<std::pair<int, unsigned long>> {
    public:
        explicit WaveGettor(int extraCows) : extraCows(extraCows) {}

        std::pair<int, unsigned long> operator()(const std::string& item) override;

        int extraCows;
        int totalCows = 0;
    };

    // The end-of-level check runs on clock, which must outlive the creator.
    CowCreator(int level, const MathStuff::Vector3<float>& groundTarget, I_CowPosMaker* posMaker,
               RNG::I_Random* random,
               Game::TimerBase::TimerManager& clock = Game::TimerBase::TimerManager::instance());
    CowCreator(const CowCreator&) = delete;
    CowCreator& operator=(const CowCreator&) = delete;
    virtual ~CowCreator();

    // The cows of the current level, extras included.
    virtual int getTotalCows() const;
    // The cows of the current level sent so far.
    int getCowsSent() const { return m_cowsSent; }
    // The list that receives new cows; not owned.
    virtual void setCows(CowList* cows);
    // Creates the cows whose time has come in the ms of this pass. Called every pass.
    virtual void onUpdate(long ms);
    virtual void newLevel(int level);
    virtual void endLevelTimerFired(Game::Timer<CowCreator>* timer);

protected:
    virtual void generateNextWave();
    virtual Cow* createCow();
    virtual void setCowOrientation(Cow* cow);

private:
    // The next cow (or the end of an empty wave) is due delay ms after the last one was.
    void scheduleNextCow(unsigned long delay);

    I_CowPosMaker* m_posMaker;
    Game::TimerBase::TimerManager* m_clock;
    int m_level = 0;
    int m_maxLevel = 0;
    int m_totalCows = 0;
    int m_cowsSent = 0;
    // Every wave read in this game: (cows, duration in ms).
    std::vector<std::pair<int, Game::TimerTime>> m_waves;
    CowList* m_cows = nullptr;
    int m_waveIndex = 0;
    int m_cowIndex = 0;
    // Delays between the cows of the wave being sent.
    std::vector<unsigned long> m_spawnTimes;
    // Game time until the next cow is due, while one is scheduled; below 0 it is overdue by
    // that much. Each cow is due its delay after the one before was due, not after the pass
    // that brought it, so the waves keep their times at any frame rate.
    long m_nextCowIn = 0;
    bool m_cowScheduled = false;
    MathStuff::Vector3<float> m_groundTarget;
    float m_leftMax = 0.0f;
    float m_rightMax = 0.0f;
    float m_minSpeed = 0.0f;
    float m_maxSpeed = 0.0f;
    float m_minAngle = 0.0f;
    float m_maxAngle = 0.0f;
    Game::Timer<CowCreator> m_endLevelTimer;
    RNG::I_Random* m_random;
};

} // namespace Tarvel
