#pragma once

#include <type_traits>

namespace Util {

template <typename T>
constexpr T ABS(T x) {
    if constexpr (std::is_unsigned_v<T>) {
        return x;
    } else {
        return x >= 0 ? x : -x;
    }
}

// On a tie the second argument is the result.
template <typename T>
constexpr T MIN(T a, T b) {
    return a < b ? a : b;
}

// On a tie the second argument is the result.
template <typename T>
constexpr T MAX(T a, T b) {
    return a > b ? a : b;
}

template <typename T>
constexpr T CLAMP(T v, T lo, T hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// After an increment: past hi starts again at lo.
template <typename T>
constexpr T WRAP_INC(T v, T lo, T hi) {
    return v > hi ? lo : v;
}

// After a decrement: below lo starts again at hi.
template <typename T>
constexpr T WRAP_DEC(T v, T lo, T hi) {
    return v < lo ? hi : v;
}

// percent of value; integer types truncate.
template <typename T>
constexpr T PERCENT_OF(T percent, T value) {
    return value * percent / 100;
}

} // namespace Util
