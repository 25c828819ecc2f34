#pragma once

#include "MathStuff/Orientation.h"
#include "MathStuff/Vector3.h"

namespace ModelSys {
class Mesh;
}
namespace MatSys {
class Material;
}

namespace Render {

// Draws one mesh with one material at one orientation per call.
class I_RenderQueue {
public:
    virtual ~I_RenderQueue() = default;

    virtual void add(const MathStuff::Orientation<float>& orientation, const ModelSys::Mesh* mesh,
                     MatSys::Material* material) = 0;
    // The same, with an offset added to the orientation's position.
    virtual void add(const MathStuff::Orientation<float>& orientation,
                     const MathStuff::Vector3<float>& offset, const ModelSys::Mesh* mesh,
                     MatSys::Material* material) = 0;
};

} // namespace Render
