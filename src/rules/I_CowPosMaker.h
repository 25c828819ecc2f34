#pragma once

#include "MathStuff/Vector3.h"

namespace Tarvel {

// Where a new cow appears for an angle in degrees.
class I_CowPosMaker {
public:
    virtual ~I_CowPosMaker() = default;

    virtual MathStuff::Vector3<float> getCowPos(float angle) const = 0;
};

} // namespace Tarvel
