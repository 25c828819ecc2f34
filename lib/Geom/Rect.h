#pragma once

namespace Geom {

// An axis-aligned rectangle: lower corner (x, y) and its extent.
template <typename T>
struct Rect {
    T x{};
    T y{};
    T width{};
    T height{};

    Rect() = default;
    Rect(T x_, T y_, T width_, T height_) : x(x_), y(y_), width(width_), height(height_) {}

    // Edges count as inside.
    bool contains(T px, T py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Geom
