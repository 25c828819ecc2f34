#pragma once

#include "Util/ConversionError.h"

#include <iomanip>
#include <ios>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

namespace Util {

namespace Detail {

inline void setBase(std::ios_base& stream, int base) {
    switch (base) {
    case 8:
        stream.setf(std::ios_base::oct, std::ios_base::basefield);
        break;
    case 10:
        stream.setf(std::ios_base::dec, std::ios_base::basefield);
        break;
    case 16:
        stream.setf(std::ios_base::hex, std::ios_base::basefield);
        break;
    default:
        // No basefield: reading lets the prefix decide, writing uses decimal.
        stream.unsetf(std::ios_base::basefield);
        break;
    }
}

} // namespace Detail

// Reads one number of type T from the front of text the way a formatted stream read does:
// leading whitespace is skipped and reading stops at the first character that cannot
// continue the number ("12abc" gives 12). For integers base 8, 10 or 16 selects the
// notation (hexadecimal may carry "0x"); any other base lets the prefix decide. Floating
// point ignores the base. Throws ConversionError when no number can be read.
template <typename T>
T strToNum(const std::string& text, int base) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    if constexpr (std::is_integral_v<T>) {
        Detail::setBase(in, base);
    }
    T value{};
    in >> value;
    if (in.fail()) {
        throw ConversionError(text);
    }
    return value;
}

// Writes value as a formatted stream write does in base 8, 10 or 16 (any other base writes
// decimal) with the base shown, filled on the left with '0' up to width characters.
template <typename T>
std::string numToStr(T value, int base, int width) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    Detail::setBase(out, base == 8 || base == 16 ? base : 10);
    out << std::showbase << std::setfill('0') << std::setw(width) << value;
    return out.str();
}

} // namespace Util
