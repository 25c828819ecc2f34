#pragma once

namespace Util {
class RGBA;
}

namespace Render {

class I_EffectsController {
public:
    virtual ~I_EffectsController() = default;

    virtual void setBlending(bool on) = 0;
    virtual void setFog(bool on) = 0;
    // start and end are percentages of the far clip distance.
    virtual void setFogParams(float start, float end, const Util::RGBA& colour) = 0;
};

} // namespace Render
