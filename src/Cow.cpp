#include "Cow.h"

#include "MathStuff/AxisRotation.h"

namespace Tarvel {

namespace {
constexpr unsigned long LOOK_DOWN_UPDATE_PERIOD = 60;
}

Cow::Cow(const ESAInfo& info)
    : ESA(info), startCrashY(info.startCrashY), lookDownLimit(info.lookDownLimit),
      lookDownChangeMax(info.lookDownChangeMax),
      lookDownRate(0.0f, info.cowSlewRate, info.cowMinDiff, LOOK_DOWN_UPDATE_PERIOD) {}

void Cow::onUpdate(long ms) {
    doUpdate(ms);
    if (!(orientation.position.y < startCrashY)) {
        return;
    }
    if (lookDownRate.realValue() == 0.0f) {
        // The dive begins (again): from now on the cow flies along its facing.
        lookDownRate.slewTo(lookDownChangeMax);
        setDirection(MathStuff::Vector3<float>(0.0f, 0.0f, 0.0f));
        return;
    }
    const float pitch = MathStuff::asinDegrees(orientation.direction.y);
    if (pitch <= lookDownLimit) {
        return;
    }
    MathStuff::Vector3<float> axis = crossProduct(orientation.up, orientation.direction);
    axis.normalise();
    const float turn = lookDownRate.slewValue();
    const MathStuff::Vector3<float> direction = orientation.direction;
    const MathStuff::Vector3<float> up = orientation.up;
    orientation.direction = MathStuff::rotateAboutAxis(orientation.direction, axis, turn);
    orientation.up = MathStuff::rotateAboutAxis(orientation.up, axis, turn);
    // A cow turned sideways pitches about a tilted axis and cannot point straight down: past
    // its steepest pitch the nose would come up again and the cow loop over, back into the
    // sky, maybe for ever. Past that point (or past straight down) it keeps the steepest
    // facing it had and dives along it.
    if (MathStuff::asinDegrees(orientation.direction.y) > pitch) {
        orientation.direction = direction;
        orientation.up = up;
    }
}

} // namespace Tarvel
