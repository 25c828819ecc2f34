#pragma once

#include "MathStuff/Vector3.h"

#include <string>
#include <vector>

namespace MathStuff {

// Reads points from configuration text. A point is written as two or three numbers
// separated by commas ("1.5,2" or "1,2,3"); a list is such points separated by whitespace.
// A point of two numbers lies in the XY plane (x, y) or, with zyPlane, in the ZY plane
// (z, y); the missing coordinate is defaultValue.
class PointsString {
public:
    PointsString(float defaultValue, bool zyPlane);
    virtual ~PointsString();

    virtual void setDefault(float value);

    // Appends the points of text to points, emptying it first unless append is set.
    // Always returns true.
    virtual bool parse(const std::string& text, std::vector<Vector3<float>>& points,
                       bool append) const;

    // One point from one token. A token that holds neither two nor three numbers gives
    // (0, 0, 0). A part that is no number throws Util::ConversionError.
    virtual Vector3<float> stringToPoint(const std::string& token) const;

protected:
    float m_defaultValue;
    bool m_zyPlane;
};

} // namespace MathStuff
