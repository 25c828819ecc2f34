#pragma once

#include <string>

namespace Input {

class I_ScreenArea;

// Makes the area that stands in for a configured plain area of the given relative kind.
class I_RelativeScreenAreaFactory {
public:
    virtual ~I_RelativeScreenAreaFactory() = default;

    // Takes over baseArea: the returned area owns it or has deleted it.
    virtual I_ScreenArea* create(const std::string& relativeArea, I_ScreenArea* baseArea) = 0;
};

} // namespace Input
