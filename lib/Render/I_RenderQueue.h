#pragma once

#include "MathStuff/Orientation.h"
#include "MathStuff/Vector3.h"
#include "Render/I_DrawRange.h"

namespace MatSys {
class Material;
}

namespace Render {

// Draws one run of triangles (a mesh) with one material at one orientation per call.
class I_RenderQueue {
public:
    virtual ~I_RenderQueue() = default;

    virtual void add(const MathStuff::Orientation<float>& orientation, const I_DrawRange* mesh,
                     MatSys::Material* material) = 0;
    // The same, with an offset added to the orientation's position.
    virtual void add(const MathStuff::Orientation<float>& orientation,
                     const MathStuff::Vector3<float>& offset, const I_DrawRange* mesh,
                     MatSys::Material* material) = 0;
};

} // namespace Render
