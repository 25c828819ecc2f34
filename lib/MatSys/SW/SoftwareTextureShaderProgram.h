#pragma once

#include "MatSys/SW/SoftwareShaderProgram.h"

namespace MatSys::SW {

// A program for textured materials; the textures switch themselves on, so it only tints.
class SoftwareTextureShaderProgram : public SoftwareShaderProgram {
public:
    explicit SoftwareTextureShaderProgram(const ShaderParams& params);
    ~SoftwareTextureShaderProgram() override;

    // Sets the colour of "color4v", when there is one.
    bool beginUsing(const ShaderParams* params) override;
    // Back to opaque white.
    void endUsing() override;
};

} // namespace MatSys::SW
