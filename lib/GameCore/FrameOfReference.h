#pragma once

#include "MathStuff/Orientation.h"

namespace GameHelper {

// A camera's or object's placement as read from the configuration.
using FrameOfReference = MathStuff::Orientation<float>;

} // namespace GameHelper
