#pragma once

#include "MatSys/I_ShaderProgram.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MatSys {
class I_Shader;
}

namespace MatSys::OGL {

// A linked GLSL program that loads its parameters into the uniforms of the same names.
class ShaderProgram : public I_ShaderProgram {
public:
    ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram() override;

    // 0 until linked.
    unsigned int getID() const override { return m_id; }
    // Makes the program current and loads the parameters (its own when null) in name order.
    // Stops at the first one that names no active uniform or has an unknown type and gives
    // false; those before it stay loaded and the program stays current.
    bool beginUsing(const ShaderParams* params) override;
    void endUsing() override;
    // An empty set until parameters are given.
    const ShaderParams& getParams() const override;
    bool setParams(const ShaderParams& params) override;

    // Links the shaders and records where the program's uniforms are. False with the reason in
    // errorText; the program is then left unlinked.
    virtual bool link(const std::vector<I_Shader*>& shaders, std::string& errorText);

    // The location of an active uniform, or -1.
    int getUniformLocation(const std::string& name) const;

private:
    // Deletes the GL program: a program that failed to link is never used.
    void release();

    unsigned int m_id = 0;
    std::map<std::string, int> m_uniforms;
    std::unique_ptr<ShaderParams> m_params;
    // Once set, beginUsing(nullptr) loads the program's own parameters.
    bool m_useOwnParams = false;
};

} // namespace MatSys::OGL
