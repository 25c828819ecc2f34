#pragma once

#include "MatSys/I_ShaderProgramMaker.h"

#include <string>
#include <vector>

namespace Tarvel {

// The game's program maker when GLSL is not used: every program is a software one, chosen by
// name, so the materials keep their names whatever the machine can do.
class ShaderProgramMaker final : public MatSys::I_ShaderProgramMaker {
public:
    ~ShaderProgramMaker() override;

    // The shader names and paths are of no use to software programs and are ignored.
    MatSys::I_ShaderProgram* create(const std::string& name, const MatSys::ShaderParams& params,
                                    const std::vector<std::string>& shaderNames) override;
    MatSys::I_ShaderProgram* create(const std::string& name,
                                    const MatSys::ShaderParams& params) override;
    MatSys::I_ShaderProgram* create(const std::string& name, const MatSys::ShaderParams& params,
                                    const std::string& path) override;
    void setLoadDir(const std::string& dir) override;

    // "COWEXP", "DEF_COLOR_MAT" and "DEF_TEXTURE_MAT" by name; any other program is a colour
    // program when its parameters hold "color4v", else a texture program. Owned by the caller.
    virtual MatSys::I_ShaderProgram* makeSoftwareShader(const std::string& name,
                                                        const MatSys::ShaderParams& params);
};

} // namespace Tarvel
