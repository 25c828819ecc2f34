#pragma once

#include "Util/RGBA.h"

namespace MatSys {

// A colour that can be made the current drawing colour.
class I_Color {
public:
    virtual ~I_Color() = default;

    virtual Util::RGBA& RGBA() = 0;
    virtual const Util::RGBA& RGBA() const = 0;
    virtual void use() const = 0;
};

} // namespace MatSys
