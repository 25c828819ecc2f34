#pragma once

#include "Util/NonCopyable.h"
#include "Util/Singleton.h"

#include <cstddef>

namespace Game {

// Game time in milliseconds.
using TimerTime = unsigned long;

// A delay in game time. Timers advance only through their manager's update and not at all
// while paused; when one runs out it calls fire(). Most timers belong to the shared manager,
// which the game manager moves on every update with the milliseconds elapsed (onUpdate); a
// part that keeps its own time, such as one game's rules, gives its timers a manager of its
// own and moves that one itself.
class TimerBase : Util::NonCopyable<TimerBase> {
public:
    // The list of active timers, newest first. It owns none of them. It has no destructor of
    // its own, so timers with static lifetime may still unlink themselves after the shared one
    // is gone; a manager of one's own must outlive its timers.
    class TimerManager : public Util::Singleton<TimerManager> {
        friend class TimerBase;

    public:
        TimerManager() = default;

        // Advances every running timer and fires the ones that run out, in list order.
        void update(unsigned long elapsed);
        // Pauses (true) or resumes by one (false) every active timer.
        void setPause(bool pause);

        std::size_t size() const { return m_size; }

    private:
        void add(TimerBase* timer);
        void remove(TimerBase* timer);

        TimerBase* m_first = nullptr;
        // The timer the update visits next; unlinking it moves this on, so fire() may stop or
        // delete any timer, itself included.
        TimerBase* m_nextToVisit = nullptr;
        // The timer whose fire() is running; its destructor clears this, telling the update
        // not to touch it afterwards.
        TimerBase* m_firing = nullptr;
        bool m_updating = false;
        std::size_t m_size = 0;
    };

    // A timer of the shared manager.
    TimerBase();
    // A timer of the given manager, which must outlive it.
    explicit TimerBase(TimerManager& manager) : m_manager(&manager) {}
    virtual ~TimerBase();

    // Runs the timer out after delay ms, then every repeat ms (never again when repeat is 0).
    // A delay of 0 only clears the time passed.
    void start(unsigned long delay, unsigned long repeat = 0);
    void stop();
    // Pauses nest: each pause() needs its own resume(), unless all are dropped at once.
    void pause();
    void resume(bool all = false);

    bool isActive() const { return m_timeUntilFire != 0; }
    bool isPaused() const { return m_pauseCount != 0; }
    unsigned long getTimeUntilFire() const { return m_timeUntilFire; }
    unsigned long getRepeatDelay() const { return m_repeatDelay; }
    // Game time since the timer was started or last fired, paused time left out.
    unsigned long getTimePassed() const { return m_timePassed; }

    // Called when the timer runs out. A one-shot timer is already inactive by then.
    virtual void fire() = 0;

    static void setPause(bool pause);
    static void onUpdate(unsigned long elapsed);

private:
    TimerManager* m_manager;
    unsigned long m_timeUntilFire = 0;
    unsigned long m_repeatDelay = 0;
    unsigned long m_timePassed = 0;
    unsigned int m_pauseCount = 0;
    // Links in the manager's list, set while active.
    TimerBase* m_prev = nullptr;
    TimerBase* m_next = nullptr;
};

} // namespace Game
