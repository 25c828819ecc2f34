#pragma once

#include "MathStuff/Orientation.h"

namespace GameHelper {

// Base of everything that has a place in the world. Whoever holds the object moves it by
// writing into the orientation that getOrientation() returns.
class Spatial {
public:
    Spatial() = default;
    explicit Spatial(const MathStuff::Orientation<float>& orientation);
    Spatial(const Spatial&) = default;
    Spatial& operator=(const Spatial&) = default;
    virtual ~Spatial();

    virtual MathStuff::Orientation<float>& getOrientation();
    virtual const MathStuff::Orientation<float>& getOrientation() const;

protected:
    MathStuff::Orientation<float> m_orientation;
};

} // namespace GameHelper
