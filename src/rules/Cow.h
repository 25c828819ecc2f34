#pragma once

#include "GameCore/SlewedValue.h"
#include "rules/ESA.h"
#include "rules/StepClock.h"

namespace Tarvel {

// A cow flies straight towards its aim point until it is below its crash height, then
// pitches its nose down a little more every 1/60 s until its dive is steep enough.
class Cow final : public ESA {
public:
    // The dive and the explosion are timed by clock, which must outlive the cow.
    explicit Cow(const ESAInfo& info,
                 Game::TimerBase::TimerManager& clock = Game::TimerBase::TimerManager::instance());

    void onUpdate(long ms) override;

private:
    // One step of the dive; false once the nose goes no further down.
    bool pitchDown();

    float m_startCrashY;
    // Pitch in degrees at which the dive stops turning.
    float m_lookDownLimit;
    // The largest pitch change per step, in degrees.
    float m_lookDownChangeMax;
    // The pitch change of the next step.
    Game::SlewedValue<float> m_lookDownRate;
    StepClock m_diveSteps;
};

} // namespace Tarvel
