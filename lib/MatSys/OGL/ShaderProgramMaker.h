#pragma once

#include "MatSys/I_ShaderProgramMaker.h"

#include <string>
#include <vector>

namespace MatSys {
class ShaderStore;
}

namespace MatSys::OGL {

// Makes GLSL programs from shaders of the shader store (not owned). A name "x.prg" is the
// definition file of program x: its shaders under x + "_SHADERS", its parameters under
// x + "_PARAMS".
class ShaderProgramMaker : public I_ShaderProgramMaker {
public:
    ShaderProgramMaker(ShaderStore* shaderStore, const std::string& loadDir);
    ~ShaderProgramMaker() override;

    // Links the named shaders (made on request by the shader store) and gives the program the
    // parameters; null when there is no shader or the link fails.
    I_ShaderProgram* create(const std::string& name, const ShaderParams& params,
                            const std::vector<std::string>& shaderNames) override;
    I_ShaderProgram* create(const std::string& name, const ShaderParams& params) override;
    I_ShaderProgram* create(const std::string& name, const ShaderParams& params,
                            const std::string& path) override;
    void setLoadDir(const std::string& dir) override;

private:
    ShaderStore* m_shaderStore;
    std::string m_loadDir;
};

} // namespace MatSys::OGL
