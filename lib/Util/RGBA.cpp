#include "Util/RGBA.h"

namespace Util {

namespace {

unsigned char lerpChannel(unsigned char from, unsigned char to, float t) {
    if (to > from) {
        return static_cast<unsigned char>(static_cast<float>(from) +
                                          static_cast<float>(to - from) * t);
    }
    return static_cast<unsigned char>(static_cast<float>(from) - static_cast<float>(from - to) * t);
}

} // namespace

void RGBA::lerpTo(const RGBA& target, float t) {
    // With t outside [0, 1] (or NaN) a channel would leave the byte range, and converting
    // that back to a byte is undefined; such t is held at the nearer end.
    if (!(t > 0.0f)) {
        t = 0.0f;
    } else if (t > 1.0f) {
        t = 1.0f;
    }
    r = lerpChannel(r, target.r, t);
    g = lerpChannel(g, target.g, t);
    b = lerpChannel(b, target.b, t);
    a = lerpChannel(a, target.a, t);
}

} // namespace Util
