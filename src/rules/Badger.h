#pragma once

#include "GameCore/FlagTimer.h"
#include "GameCore/SlewedValue.h"
#include "rules/ESA.h"
#include "rules/StepClock.h"

namespace Tarvel {

// The cannon's spinning projectile: flies along its velocity, rolls a little every 1/60 s and
// explodes when its alive time runs out (or when it hits a cow).
class Badger final : public ESA {
public:
    // The flight is timed by clock, which must outlive the badger.
    Badger(const ESAInfo& info, const unsigned long& aliveTime,
           Game::TimerBase::TimerManager& clock = Game::TimerBase::TimerManager::instance());

    void onUpdate(long ms) override;

private:
    Game::FlagTimer m_aliveTimer;
    // Roll per step in degrees.
    Game::SlewedValue<float> m_spin;
    StepClock m_spinSteps;
};

} // namespace Tarvel
