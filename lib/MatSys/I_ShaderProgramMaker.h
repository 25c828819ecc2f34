#pragma once

#include <string>
#include <vector>

namespace MatSys {

class I_ShaderProgram;
class ShaderParams;

// Makes shader programs; the caller owns what it returns (null on failure). The game's own
// maker makes fixed-function programs under the same names.
class I_ShaderProgramMaker {
public:
    virtual ~I_ShaderProgramMaker() = default;

    virtual I_ShaderProgram* create(const std::string& name, const ShaderParams& params,
                                    const std::vector<std::string>& shaderNames) = 0;
    virtual I_ShaderProgram* create(const std::string& name, const ShaderParams& params) = 0;
    virtual I_ShaderProgram* create(const std::string& name, const ShaderParams& params,
                                    const std::string& path) = 0;
    virtual void setLoadDir(const std::string& dir) = 0;
};

} // namespace MatSys
