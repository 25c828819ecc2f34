#pragma once

namespace Util {

// An 8-bit colour: red, green, blue, alpha.
class RGBA {
public:
    RGBA() = default;
    RGBA(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
        : r(red), g(green), b(blue), a(alpha) {}

    // A colour packed as 0xRRGGBBAA: red in the most significant byte of the low 32 bits.
    static RGBA fromPacked(unsigned long value) {
        return RGBA(static_cast<unsigned char>((value >> 24) & 0xFF),
                    static_cast<unsigned char>((value >> 16) & 0xFF),
                    static_cast<unsigned char>((value >> 8) & 0xFF),
                    static_cast<unsigned char>(value & 0xFF));
    }

    // Moves every channel towards target by the fraction t (0 keeps, 1 reaches it),
    // truncating towards zero.
    void lerpTo(const RGBA& target, float t);

    bool operator==(const RGBA&) const = default;

    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char a = 0;
};

} // namespace Util
