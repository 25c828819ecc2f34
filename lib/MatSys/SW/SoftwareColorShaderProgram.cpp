/*
 * Colour-only fixed-function program: beginUsing sets the current GL colour from the chosen
 * parameters, and endUsing resets it.
 */
#include "MatSys/SW/SoftwareColorShaderProgram.h"

namespace MatSys::SW {

SoftwareColorShaderProgram::SoftwareColorShaderProgram(const ShaderParams& params)
    : SoftwareShaderProgram(params) {}

SoftwareColorShaderProgram::~SoftwareColorShaderProgram() = default;

bool SoftwareColorShaderProgram::beginUsing(const ShaderParams* params) {
    // Always succeeds; without "color4v" the current colour is left as it was.
    useColor(whichParams(params));
    return true;
}

void SoftwareColorShaderProgram::endUsing() {
    resetColor();
}

} // namespace MatSys::SW
