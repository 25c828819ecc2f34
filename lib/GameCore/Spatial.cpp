/*
 * Stores one orientation and hands out references to it, so writes through the non-const getter
 * move the object.
 */
#include "GameCore/Spatial.h"

namespace GameHelper {

Spatial::Spatial(const MathStuff::Orientation<float>& orientation) : m_orientation(orientation) {}

Spatial::~Spatial() = default;

MathStuff::Orientation<float>& Spatial::getOrientation() {
    return m_orientation;
}

const MathStuff::Orientation<float>& Spatial::getOrientation() const {
    return m_orientation;
}

} // namespace GameHelper
