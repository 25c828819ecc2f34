#pragma once

#include "MatSys/SW/SoftwareShaderProgram.h"

namespace MatSys::SW {

// A program for materials of a plain colour.
class SoftwareColorShaderProgram : public SoftwareShaderProgram {
public:
    explicit SoftwareColorShaderProgram(const ShaderParams& params);
    ~SoftwareColorShaderProgram() override;

    // Sets the colour of "color4v", when there is one.
    bool beginUsing(const ShaderParams* params) override;
    // Back to opaque white.
    void endUsing() override;
};

} // namespace MatSys::SW
