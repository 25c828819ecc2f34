#include "GameCore/TimerBase.h"

#include <type_traits>

namespace Game {

static_assert(std::is_trivially_destructible_v<TimerBase::TimerManager>,
              "timers destroyed at exit may still unlink themselves from the manager");

TimerBase::TimerBase() : m_manager(&TimerManager::instance()) {}

TimerBase::~TimerBase() {
    TimerManager& manager = *m_manager;
    if (isActive()) {
        manager.remove(this);
    }
    if (manager.m_firing == this) {
        manager.m_firing = nullptr;
    }
}

void TimerBase::start(unsigned long delay, unsigned long repeat) {
    m_timePassed = 0;
    if (delay == 0) {
        return;
    }
    const bool wasActive = isActive();
    m_repeatDelay = repeat;
    m_pauseCount = 0;
    m_timeUntilFire = delay;
    if (!wasActive) {
        m_manager->add(this);
    }
}

void TimerBase::stop() {
    if (!isActive()) {
        return;
    }
    m_timeUntilFire = 0;
    m_pauseCount = 0;
    m_manager->remove(this);
}

void TimerBase::pause() {
    if (isActive()) {
        ++m_pauseCount;
    }
}

void TimerBase::resume(bool all) {
    if (m_pauseCount != 0) {
        m_pauseCount = all ? 0 : m_pauseCount - 1;
    }
}

void TimerBase::setPause(bool pause) {
    TimerManager::instance().setPause(pause);
}

void TimerBase::onUpdate(unsigned long elapsed) {
    TimerManager::instance().update(elapsed);
}

void TimerBase::TimerManager::add(TimerBase* timer) {
    timer->m_prev = nullptr;
    timer->m_next = m_first;
    if (m_first) {
        m_first->m_prev = timer;
    }
    m_first = timer;
    ++m_size;
}

void TimerBase::TimerManager::remove(TimerBase* timer) {
    if (m_nextToVisit == timer) {
        m_nextToVisit = timer->m_next;
    }
    if (timer->m_prev) {
        timer->m_prev->m_next = timer->m_next;
    } else {
        m_first = timer->m_next;
    }
    if (timer->m_next) {
        timer->m_next->m_prev = timer->m_prev;
    }
    timer->m_prev = nullptr;
    timer->m_next = nullptr;
    --m_size;
}

void TimerBase::TimerManager::update(unsigned long elapsed) {
    // An update asked for from inside fire() is dropped: a second walk would move timers under
    // the feet of the one in progress.
    if (m_updating) {
        return;
    }
    // Leaves the manager ready for the next update even when fire() throws.
    struct WalkGuard {
        TimerManager& manager;
        ~WalkGuard() {
            manager.m_nextToVisit = nullptr;
            manager.m_firing = nullptr;
            manager.m_updating = false;
        }
    } guard{*this};
    m_updating = true;
    // Timers started from fire() go in at the front, behind the walk, so they first move on
    // the next update.
    for (TimerBase* timer = m_first; timer; timer = m_nextToVisit) {
        m_nextToVisit = timer->m_next;
        if (timer->m_pauseCount != 0) {
            continue;
        }
        timer->m_timePassed += elapsed;
        if (elapsed < timer->m_timeUntilFire) {
            timer->m_timeUntilFire -= elapsed;
            continue;
        }
        // Whatever ran past the due time is dropped: the next period is a full one.
        timer->m_timeUntilFire = timer->m_repeatDelay;
        if (timer->m_timeUntilFire == 0) {
            remove(timer);
        }
        m_firing = timer;
        timer->fire();
        if (m_firing == timer) {
            timer->m_timePassed = 0;
        }
        m_firing = nullptr;
    }
}

void TimerBase::TimerManager::setPause(bool pause) {
    for (TimerBase* timer = m_first; timer; timer = timer->m_next) {
        if (pause) {
            timer->pause();
        } else {
            timer->resume(false);
        }
    }
}

} // namespace Game
