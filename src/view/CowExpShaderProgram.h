#pragma once

#include "MatSys/SW/SoftwareShaderProgram.h"

namespace Tarvel {

// The cow explosion without GLSL: the explosion mesh takes its texture coordinates from its
// own vertex positions, so the explosion texture spreads over the ball, drawn untinted.
class CowExpShaderProgram final : public MatSys::SW::SoftwareShaderProgram {
public:
    explicit CowExpShaderProgram(const MatSys::ShaderParams& params);
    ~CowExpShaderProgram() override;

    // Prepares the mesh named by "COWEXP_MESH_NAME" on first use, then draws in opaque white.
    // Always true.
    bool beginUsing(const MatSys::ShaderParams* params) override;
    void endUsing() override;

    bool isMeshPrepared() const { return m_meshPrepared; }

private:
    bool m_meshPrepared = false;
};

} // namespace Tarvel
