#pragma once

#include "GameCore/FrameOfReference.h"
#include "Util/RGBA.h"

#include <string>

namespace GameHelper {

class GHUtil {
public:
    // Reads prefix + "_XYZ_FACE_UP" from the global configuration: exactly three points,
    // the position, the facing direction and the up direction; the scale is 1. Anything
    // else stops the program with the fatal report.
    static FrameOfReference getOrientationFromCfg(const std::string& prefix);
    // Reads a colour written as RRGGBBAA in hexadecimal from the global configuration; a value
    // that is no number throws Util::ConversionError.
    static Util::RGBA getColorFromCfg(const std::string& key);
};

} // namespace GameHelper
