#pragma once

#include "GameCore/SVB.h"

namespace Game {

// A slewed number (float in practice): values within a single-precision epsilon of the slew
// value, relative to its size, count as equal.
template <typename T>
class SlewedValue : public SVB<T> {
public:
    // The steps are timed by clock, which must outlive the value.
    SlewedValue(const T& value, const T& rate, const T& minDifference, unsigned long updatePeriod,
                TimerBase::TimerManager& clock = TimerBase::TimerManager::instance())
        : SVB<T>(value, rate, minDifference, updatePeriod, clock) {}

    bool slewValueEquals(const T& value) const override {
        const T epsilon = static_cast<T>(1.1920928955078125e-07);
        return abs(value - this->m_slewValue) <= abs(this->m_slewValue) * epsilon;
    }

private:
    static T abs(const T& value) { return value < T{} ? -value : value; }
};

} // namespace Game
