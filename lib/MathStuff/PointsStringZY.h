#pragma once

#include "MathStuff/PointsString.h"

namespace MathStuff {

// Points of two numbers are (defaultValue, y, z), written as "z,y".
class PointsStringZY : public PointsString {
public:
    explicit PointsStringZY(float defaultValue) : PointsString(defaultValue, true) {}
};

} // namespace MathStuff
