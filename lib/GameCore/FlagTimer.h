#pragma once

#include "GameCore/TimerBase.h"

namespace Game {

// A timer that only raises a flag, for code that polls instead of being called back.
class FlagTimer : public TimerBase {
public:
    FlagTimer() = default;
    explicit FlagTimer(TimerManager& manager) : TimerBase(manager) {}

    void fire() override;

    bool isFired() const { return m_fired; }
    void reset() { m_fired = false; }

private:
    bool m_fired = false;
};

} // namespace Game
