#pragma once

#include "GameCore/Timer.h"
#include "Util/NonCopyable.h"

namespace Game {

// A value that moves towards its target a step at a time, one step per period of game time.
// A plain slew covers 1/rate of the remaining distance each step, so it slows down as it
// closes in; a reverse slew starts slowly and speeds up. What counts as "no longer moving"
// depends on T, which a derived class decides.
template <typename T>
class SVB : Util::NonCopyable<SVB<T>> {
public:
    virtual ~SVB() = default;

    virtual void slewTo(const T& value) {
        m_reverse = false;
        m_target = value;
        startUpdateTimer(m_updatePeriod);
    }

    virtual void slewTo(const T& value, const T& rate) {
        slewTo(value);
        setSlewRate(rate);
    }

    virtual void revSlewTo(const T& value) {
        slewTo(value);
        m_reverse = true;
        // A point beyond the start, mirrored across the target: the steps towards the target
        // are taken from its distance to that point, which grows every step.
        const T offset = m_slewValue / m_slewRate;
        m_reversePoint = value > m_slewValue ? value - offset : value + offset;
    }

    virtual void revSlewTo(const T& value, const T& rate) {
        revSlewTo(value);
        setSlewRate(rate);
    }

    // Sets target and value at once; a running update timer stops on its next step.
    virtual void jumpTo(const T& value) {
        m_target = value;
        m_slewValue = value;
    }

    // The target.
    virtual T realValue() const { return m_target; }
    // The value as it moves.
    virtual T slewValue() const { return m_slewValue; }
    virtual bool isChanging() const { return m_updateTimer.isActive(); }

    virtual void setSlewRate(const T& rate) { m_slewRate = rate; }
    virtual void setMinDifference(const T& minDifference) { m_minDifference = minDifference; }

    virtual void startUpdateTimer(unsigned long period) {
        m_updatePeriod = period;
        m_updateTimer.start(period, period);
    }

    // One step.
    virtual void updateTimerFired(Timer<SVB<T>>* /*timer*/) {
        const T before = m_slewValue;
        bool arrived;
        if (m_reverse) {
            const T step = (m_target - m_reversePoint) / m_slewRate;
            m_reversePoint = m_reversePoint - step;
            m_slewValue = before + step;
            arrived = step >= T{} ? m_slewValue >= m_target : m_slewValue < m_target;
        } else {
            m_slewValue = before + (m_target - before) / m_slewRate;
            const T left = m_target - m_slewValue;
            arrived = (left < T{} ? -left : left) < m_minDifference;
        }
        // Steps too small to change the value would keep the timer running for ever, and so
        // would a value gone NaN (a rate of 0 with no distance left).
        const bool lost = m_slewValue != m_slewValue;
        if (arrived || lost || slewValueEquals(before)) {
            m_slewValue = m_target;
            m_updateTimer.stop();
        }
    }

    // Whether value is the slew value, as far as T's precision can tell.
    virtual bool slewValueEquals(const T& value) const = 0;

protected:
    // The steps are timed by clock, which must outlive the value.
    SVB(const T& value, const T& rate, const T& minDifference, unsigned long updatePeriod,
        TimerBase::TimerManager& clock)
        : m_target(value), m_slewValue(value), m_slewRate(rate), m_minDifference(minDifference),
          m_reversePoint(value), m_updatePeriod(updatePeriod),
          m_updateTimer(this, &SVB::updateTimerFired, clock) {}

    T m_target;
    T m_slewValue;
    // Each step covers 1/rate of what is left.
    T m_slewRate;
    // Closer to the target than this counts as there.
    T m_minDifference;
    T m_reversePoint;
    bool m_reverse = false;
    unsigned long m_updatePeriod;
    Timer<SVB<T>> m_updateTimer;
};

} // namespace Game
