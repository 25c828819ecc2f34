#pragma once

#include "MatSys/TextureID.h"

namespace MatSys {

// A texture that materials bind to a texture unit while they draw.
class I_Texture {
public:
    virtual ~I_Texture() = default;

    virtual TextureID getID() const = 0;
    // Depth is 0 or 1 for a flat texture.
    virtual void getSize(int& width, int& height, int& depth) const = 0;
    virtual void beginUsing(int unit) const = 0;
    virtual void endUsing(int unit) const = 0;
};

} // namespace MatSys
