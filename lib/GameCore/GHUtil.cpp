/*
 * Reads a placement and a colour from the global configuration, each from a single key.
 */
#include "GameCore/GHUtil.h"

#include "CFG/CFG.h"
#include "MathStuff/PointsStringXY.h"
#include "Util/Fatal.h"

#include <vector>

namespace GameHelper {

FrameOfReference GHUtil::getOrientationFromCfg(const std::string& prefix) {
    const std::string key = prefix + "_XYZ_FACE_UP";
    std::vector<MathStuff::Vector3<float>> points;
    MathStuff::PointsStringXY(0).parse(CFG::get(key), points, false);
    // Order matters: the first point is taken as the position, the second as the direction, the
    // third as up.
    if (points.size() != 3) {
        Util::stopOnDataFault(key + " == " + CFG::get(key) +
                              ": not three points x,y,z (position, direction, up)");
    }

    FrameOfReference frame;
    frame.position = points[0];
    frame.direction = points[1];
    frame.up = points[2];
    return frame;
}

Util::RGBA GHUtil::getColorFromCfg(const std::string& key) {
    // Parsed in base 16 into one unsigned long, so "FF8000FF" gives 0xFF8000FF, which fromPacked
    // unpacks.
    return Util::RGBA::fromPacked(CFG::parser().getNumber<unsigned long>(key, 16));
}

} // namespace GameHelper
