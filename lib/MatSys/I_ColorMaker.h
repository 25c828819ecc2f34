#pragma once

namespace Util {
class RGBA;
}

namespace MatSys {

class I_Color;

// Makes colours; the caller owns them.
class I_ColorMaker {
public:
    virtual ~I_ColorMaker() = default;

    virtual I_Color* create() = 0;
    virtual I_Color* create(const Util::RGBA& rgba) = 0;
};

} // namespace MatSys
