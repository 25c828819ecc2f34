#pragma once

#include "EVT/I_EventConsumer.h"
#include "GameCore/Timer.h"
#include "MathStuff/Vector3.h"

namespace Tarvel {

class Player;

// Mouse aiming: turns the cannon step by step towards the slope of the mouse reported by
// "AIM_AT" events, and, when "FIRE_ON_REST" is set too, fires while the mouse rests. Does
// nothing unless "MOUSE_AIM_ON" is set.
class PlayerInput : public EVT::I_EventConsumer {
public:
    // The player is not owned.
    // The aiming and dwell timers run on clock, which must outlive them.
    explicit PlayerInput(Player* player, Game::TimerBase::TimerManager& clock =
                                             Game::TimerBase::TimerManager::instance());
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;
    ~PlayerInput() override;

    void handleEvent(EVT::I_Event* event) override;
    virtual void fireDwellTimerFired(Game::Timer<PlayerInput>* timer);
    virtual void aimTimerFired(Game::Timer<PlayerInput>* timer);

private:
    void restartDwell();

    unsigned long m_aimDelay;
    MathStuff::Vector3<float> m_aimSlopes;
    float m_mouseAimTurnDiff;
    float m_mouseAimTurnSpeed;
    Game::Timer<PlayerInput> m_aimTimer;
    unsigned long m_fireDwellDelay;
    int m_fireDwellRadius;
    bool m_fireOnRest = false;
    // Where the mouse last came to rest; far off screen until the first "AIM_AT".
    int m_dwellX = -1000;
    int m_dwellY = -1000;
    Game::Timer<PlayerInput> m_fireDwellTimer;
};

} // namespace Tarvel
