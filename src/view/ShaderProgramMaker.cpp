/*
 * Picks a software shader program by material name for the material system. Every create overload
 * comes to makeSoftwareShader, which ignores the extra source arguments, and setLoadDir does
 * nothing.
 */
#include "view/ShaderProgramMaker.h"

#include "MatSys/SW/SoftwareColorShaderProgram.h"
#include "MatSys/SW/SoftwareTextureShaderProgram.h"
#include "view/CowExpShaderProgram.h"

namespace Tarvel {

ShaderProgramMaker::~ShaderProgramMaker() = default;

MatSys::I_ShaderProgram* ShaderProgramMaker::create(const std::string& name,
                                                    const MatSys::ShaderParams& params,
                                                    const std::vector<std::string>&) {
    return makeSoftwareShader(name, params);
}

MatSys::I_ShaderProgram* ShaderProgramMaker::create(const std::string& name,
                                                    const MatSys::ShaderParams& params) {
    return makeSoftwareShader(name, params);
}

MatSys::I_ShaderProgram* ShaderProgramMaker::create(const std::string& name,
                                                    const MatSys::ShaderParams& params,
                                                    const std::string&) {
    return makeSoftwareShader(name, params);
}

void ShaderProgramMaker::setLoadDir(const std::string&) {}

MatSys::I_ShaderProgram*
ShaderProgramMaker::makeSoftwareShader(const std::string& name,
                                       const MatSys::ShaderParams& params) {
    if (name == "COWEXP") {
        return new CowExpShaderProgram(params);
    }
    if (name == "DEF_COLOR_MAT") {
        return new MatSys::SW::SoftwareColorShaderProgram(params);
    }
    if (name == "DEF_TEXTURE_MAT") {
        return new MatSys::SW::SoftwareTextureShaderProgram(params);
    }
    // Unknown names are chosen by their parameters: any that supply "color4v" get the colour
    // shader, and all the others get the texture shader.
    if (params.find("color4v") != nullptr) {
        return new MatSys::SW::SoftwareColorShaderProgram(params);
    }
    return new MatSys::SW::SoftwareTextureShaderProgram(params);
}

} // namespace Tarvel
