#pragma once

#include "MathStuff/Vector3.h"

#include <cmath>
#include <numbers>

namespace MathStuff {

// Turns v about the unit vector axis by the angle in degrees, right-handed (Rodrigues):
// v cos a + (axis x v) sin a + axis (axis . v)(1 - cos a).
template <typename T>
Vector3<T> rotateAboutAxis(const Vector3<T>& v, const Vector3<T>& axis, T degrees) {
    const T radians = degrees * (std::numbers::pi_v<T> / T(180));
    const T c = std::cos(radians);
    const T s = std::sin(radians);
    return v * c + crossProduct(axis, v) * s + axis * (dotProduct(axis, v) * (T(1) - c));
}

// The angle in degrees whose sine is s, with s clamped to [-1, 1] so that rounding just
// beyond a unit vector's length gives no NaN.
template <typename T>
T asinDegrees(T s) {
    const T clamped = s < T(-1) ? T(-1) : (s > T(1) ? T(1) : s);
    return std::asin(clamped) * (T(180) / std::numbers::pi_v<T>);
}

} // namespace MathStuff
