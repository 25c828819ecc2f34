#pragma once

#include <stdexcept>
#include <string>

namespace Util {

// Thrown when text holds no number; the message is "Cant convert String to Num:" followed
// immediately by the text.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text)
        : std::runtime_error("Cant convert String to Num:" + text) {}
};

} // namespace Util
