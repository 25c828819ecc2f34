#pragma once

#include "MatSys/I_ShaderProgram.h"
#include "MatSys/ShaderParams.h"

namespace MatSys::SW {

// The fixed-function stand-in for a GLSL program: all it does is set the current colour from
// a parameter named "color4v".
class SoftwareShaderProgram : public I_ShaderProgram {
public:
    explicit SoftwareShaderProgram(const ShaderParams& params);
    ~SoftwareShaderProgram() override;

    // Always 1: there is no GL program behind it.
    unsigned int getID() const override { return 1; }
    bool beginUsing(const ShaderParams* params) override = 0;
    void endUsing() override = 0;
    const ShaderParams& getParams() const override { return m_params; }
    bool setParams(const ShaderParams& params) override;

protected:
    // params when given, else the program's own.
    const ShaderParams* whichParams(const ShaderParams* params);
    // Makes "color4v" of params the current colour. Float values are colour fractions,
    // integers are bytes (0 to 255), as in "color4v:4iv = FF,80,00,FF".
    static void useColor(const ShaderParams* params);
    // Opaque white, the colour everything else is drawn with.
    static void resetColor();

private:
    ShaderParams m_params;
    bool m_useOwnParams = true;
};

} // namespace MatSys::SW
