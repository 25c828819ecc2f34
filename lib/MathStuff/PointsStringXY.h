#pragma once

#include "MathStuff/PointsString.h"

namespace MathStuff {

// Points of two numbers are (x, y, defaultValue).
class PointsStringXY : public PointsString {
public:
    explicit PointsStringXY(float defaultValue) : PointsString(defaultValue, false) {}
};

} // namespace MathStuff
