/*
 * Tinting program for textured materials: beginUsing sets the colour from "color4v" if there is
 * one, and endUsing returns it to white.
 */
#include "MatSys/SW/SoftwareTextureShaderProgram.h"

namespace MatSys::SW {

SoftwareTextureShaderProgram::SoftwareTextureShaderProgram(const ShaderParams& params)
    : SoftwareShaderProgram(params) {}

SoftwareTextureShaderProgram::~SoftwareTextureShaderProgram() = default;

bool SoftwareTextureShaderProgram::beginUsing(const ShaderParams* params) {
    useColor(whichParams(params));
    return true;
}

void SoftwareTextureShaderProgram::endUsing() {
    // White leaves the texture colours untouched for whatever is drawn next.
    resetColor();
}

} // namespace MatSys::SW
