/*
 * Holds an object's orientation; the non-const getter lets drawables set its position, direction
 * and scale.
 */
#include "GameHelper/Spatial.h"

namespace GameHelper {

Spatial::Spatial(const MathStuff::Orientation<float>& orientation) : orientation(orientation) {}

Spatial::~Spatial() = default;

MathStuff::Orientation<float>& Spatial::getOrientation() {
    return orientation;
}

const MathStuff::Orientation<float>& Spatial::getOrientation() const {
    return orientation;
}

} // namespace GameHelper
