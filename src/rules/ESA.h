#pragma once

#include "GameCore/SlewedValue.h"
#include "GameCore/Spatial.h"
#include "MathStuff/Vector3.h"
#include "rules/ESAInfo.h"

namespace Tarvel {

// Something that flies and explodes: cows and badgers. While it explodes its collision radius
// grows to explodeMax and shrinks back to explodeMin, then it asks its list to delete it.
class ESA : public virtual GameHelper::Spatial {
public:
    enum State {
        NOT_EXPLODING = 0,
        EXPLODE_GROUND = 1,  // a cow that reached the ground
        EXPLODE_CHAIN = 2,   // caught by another explosion; a badger that hit a cow
        EXPLODE_SHOT = 3,    // a cow hit by a badger
        EXPLODE_TIMEOUT = 4, // a badger whose flight time ran out
    };

    // The explosion is timed by clock, which must outlive the object.
    explicit ESA(const ESAInfo& info,
                 Game::TimerBase::TimerManager& clock = Game::TimerBase::TimerManager::instance());
    ESA(const ESA&) = delete;
    ESA& operator=(const ESA&) = delete;
    ~ESA() override;

    virtual void onUpdate(long ms) = 0;
    virtual bool getDeleteMe() const;
    // The drawing size: the radius while exploding.
    virtual float getScale() const;
    virtual float getRadius() const;
    // Starts the explosion unless one is under way; the object stops where it is.
    virtual void explode(State state);
    virtual bool isExploding() const;
    virtual State getState() const;
    // Velocity in units per second; (0, 0, 0) makes the object fly along its facing at its
    // speed.
    virtual void setDirection(const MathStuff::Vector3<float>& direction);
    virtual void setSpeed(const float& speed);

protected:
    // Moves the object by ms of flight and runs its explosion.
    void doUpdate(long ms);

    float m_scale;
    Game::SlewedValue<float> m_radius;
    float m_explodeIncRate;
    float m_explodeDecRate;
    float m_explodeMax;
    float m_explodeMin;
    bool m_deleteMe = false;
    State m_state = NOT_EXPLODING;
    MathStuff::Vector3<float> m_direction;
    float m_speed = 0.0f;
};

} // namespace Tarvel
