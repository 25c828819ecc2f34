/*
 * Holds three coordinates with componentwise arithmetic, length, normalisation, and the dot and
 * cross products that the rotation and orientation helpers are built on.
 */
#pragma once

#include <cmath>
#include <type_traits>

namespace MathStuff {

// A point or direction in world space. Copied by value everywhere.
template <typename T>
class Vector3 {
public:
    Vector3() = default;
    Vector3(T x, T y, T z) : x(x), y(y), z(z) {}
    Vector3(const Vector3&) = default;
    Vector3(Vector3&&) = default;
    Vector3& operator=(const Vector3&) = default;
    Vector3& operator=(Vector3&&) = default;
    // The virtual destructor gives each vector a vtable pointer, so a Vector3 is more than three
    // packed Ts in memory.
    virtual ~Vector3() = default;

    Vector3& operator+=(const Vector3& other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }

    Vector3& operator-=(const Vector3& other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }

    // The factor has type T, so for an int vector a factor of 0.5 becomes 0 before scaling.
    Vector3& operator*=(T factor) {
        x *= factor;
        y *= factor;
        z *= factor;
        return *this;
    }

    // Example: (3, 4, 0) has length 5.
    T length() const { return std::sqrt(x * x + y * y + z * z); }

    // Scales to unit length. A zero vector has no direction and stays zero.
    Vector3& normalise() {
        const T len = length();
        // Example: (3, 4, 0) becomes (0.6, 0.8, 0).
        if (len > T(0)) {
            x /= len;
            y /= len;
            z /= len;
        }
        return *this;
    }

    // Exact comparison, so values that differ only by rounding compare unequal.
    bool operator==(const Vector3& other) const {
        return x == other.x && y == other.y && z == other.z;
    }

    T x{};
    T y{};
    T z{};
};

template <typename T>
Vector3<T> operator+(const Vector3<T>& a, const Vector3<T>& b) {
    return Vector3<T>(a.x + b.x, a.y + b.y, a.z + b.z);
}

template <typename T>
Vector3<T> operator-(const Vector3<T>& a, const Vector3<T>& b) {
    return Vector3<T>(a.x - b.x, a.y - b.y, a.z - b.z);
}

template <typename T>
Vector3<T> operator-(const Vector3<T>& a) {
    return Vector3<T>(-a.x, -a.y, -a.z);
}

// The factor is not deduced, so v * 2 works for a float vector.
template <typename T>
Vector3<T> operator*(const Vector3<T>& v, std::type_identity_t<T> factor) {
    return Vector3<T>(v.x * factor, v.y * factor, v.z * factor);
}

template <typename T>
Vector3<T> operator*(std::type_identity_t<T> factor, const Vector3<T>& v) {
    return v * factor;
}

// Zero for perpendicular vectors. For unit vectors it is the cosine of the angle between them.
template <typename T>
T dotProduct(const Vector3<T>& a, const Vector3<T>& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Right-handed: up (0, 1, 0) crossed with direction (0, 0, 1) gives (1, 0, 0), which is
// Orientation's local x axis.
template <typename T>
Vector3<T> crossProduct(const Vector3<T>& a, const Vector3<T>& b) {
    return Vector3<T>(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

} // namespace MathStuff
