#pragma once

#include "EVT/I_EventConsumer.h"
#include "GameCore/Spatial.h"
#include "GameCore/Timer.h"
#include "MathStuff/Orientation.h"
#include "rules/I_CowPosMaker.h"
#include "rules/StepClock.h"

namespace Tarvel {

class GameWorld;

// The player's cannon: turns between two limits on command, sweeps from limit to limit by
// itself, and fires badgers into the world while it has ammunition. Cows appear where a badger
// fired in their direction would end its flight.
class Player : public EVT::I_EventConsumer, public GameHelper::Spatial, public I_CowPosMaker {
public:
    // The cannon's timers and its badgers' run on clock, which must outlive them.
    explicit Player(GameWorld* world, Game::TimerBase::TimerManager& clock =
                                          Game::TimerBase::TimerManager::instance());
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player() override;

    void handleEvent(EVT::I_Event* event) override;
    // A held turn goes one step at once and one more every 1/60 s it is held.
    virtual void onUpdate(long ms);
    // Refills the ammunition to its start value.
    virtual void reset();
    virtual void incAmmo(int n);
    MathStuff::Vector3<float> getCowPos(float angle) const override;
    // Without ammunition the cannon clicks ("EMPTY_CANNON") and its ammunition display
    // flashes for EMPTY_FLASH_MS of game time.
    virtual void fire();
    static constexpr long EMPTY_FLASH_MS = 400;
    // Game time left of the flash; 0 when none.
    long getEmptyFlash() const { return m_emptyFlash; }
    // One step towards minAngle.
    virtual void rotateCW();
    // One step towards maxAngle.
    virtual void rotateCCW();
    // Where a new badger starts and which way it flies.
    virtual MathStuff::Orientation<float> getBarrelOrientation() const;
    // The same with the cannon turned to angle.
    MathStuff::Orientation<float> getBarrelOrientationAt(float angle) const;
    float getMinAngle() const { return m_minAngle; }
    float getMaxAngle() const { return m_maxAngle; }
    float getTurnAngle() const { return m_turnAngle; }
    float getBulletSpeed() const { return m_bulletSpeed; }
    unsigned long getBadgerAliveTime() const { return m_badgerAliveTime; }
    virtual float getAngle() const;
    virtual float getLookUp() const;
    virtual int getAmmo() const;
    // Badgers fired since the cannon was made or last reset.
    int getShotsFired() const { return m_shotsFired; }
    // With the controls off the cannon neither turns nor fires: once a level or the game has
    // ended, nothing may change the ammunition that the bonus was counted from.
    virtual void setControlsOn(bool on);
    virtual bool getControlsOn() const;
    virtual void autoRotateTimerFired(Game::Timer<Player>* timer);

private:
    GameWorld* m_world;
    Game::TimerBase::TimerManager* m_clock;
    MathStuff::Orientation<float> m_baseOrientation;
    float m_angle = 0.0f;
    float m_minAngle;
    float m_maxAngle;
    float m_turnAngle;
    float m_bulletSpeed;
    float m_lookUp;
    int m_ammo = 0;
    int m_shotsFired = 0;
    long m_emptyFlash = 0;
    unsigned long m_badgerAliveTime;
    bool m_turnCW = false;
    bool m_turning = false;
    StepClock m_turnSteps;
    bool m_controlsOn = true;
    unsigned long m_autoRotateDelay;
    Game::Timer<Player> m_autoRotateTimer;
};

} // namespace Tarvel
