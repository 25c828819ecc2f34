#pragma once

namespace MatSys {

class ShaderParams;

// What a material switches on before drawing: a GLSL program or a fixed-function stand-in.
class I_ShaderProgram {
public:
    virtual ~I_ShaderProgram() = default;

    virtual unsigned int getID() const = 0;
    // Makes the program current with the parameters, or with its own when null. False when a
    // parameter could not be loaded (or the program is not usable).
    virtual bool beginUsing(const ShaderParams* params) = 0;
    virtual void endUsing() = 0;
    virtual const ShaderParams& getParams() const = 0;
    virtual bool setParams(const ShaderParams& params) = 0;
};

} // namespace MatSys
