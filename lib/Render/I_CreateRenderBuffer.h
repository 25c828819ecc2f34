#pragma once

#include "MatSys/TextureID.h"
#include "Render/I_RenderBuffer.h"

namespace Render {

class I_CreateRenderBuffer {
public:
    virtual ~I_CreateRenderBuffer() = default;

    // A new complete render buffer, owned by the caller, or null.
    virtual I_RenderBuffer* createRenderBuffer(int width, int height, I_RenderBuffer::RBType type,
                                               MatSys::TextureID texture) = 0;
};

} // namespace Render
