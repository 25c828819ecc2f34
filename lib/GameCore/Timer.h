#pragma once

#include "GameCore/TimerBase.h"

namespace Game {

// A timer that calls a member function of its owner, passing itself, so that one owner can
// tell several timers apart.
template <typename T>
class Timer : public TimerBase {
public:
    using Callback = void (T::*)(Timer<T>*);

    Timer(T* owner, Callback callback) : m_owner(owner), m_callback(callback) {}
    Timer(T* owner, Callback callback, TimerManager& manager)
        : TimerBase(manager), m_owner(owner), m_callback(callback) {}

    void fire() override {
        if (m_owner && m_callback) {
            (m_owner->*m_callback)(this);
        }
    }

private:
    T* m_owner;
    Callback m_callback;
};

} // namespace Game
