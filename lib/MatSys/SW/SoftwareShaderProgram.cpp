/*
 * Base of the fixed-function programs. It keeps a copy of the parameters, picks between given and
 * own ones in whichParams, and turns a "color4v" parameter into the current GL colour, which
 * resetColor puts back to opaque white.
 */
#include "MatSys/SW/SoftwareShaderProgram.h"

#include <GL/glew.h>

#include <algorithm>

namespace MatSys::SW {

namespace {

const std::string COLOR_PARAM = "color4v";

// Out-of-range channels are clamped: 300 gives 255 and -5 gives 0.
GLubyte toByte(int value) {
    return static_cast<GLubyte>(std::clamp(value, 0, 255));
}

} // namespace

SoftwareShaderProgram::SoftwareShaderProgram(const ShaderParams& params) : m_params(params) {}

SoftwareShaderProgram::~SoftwareShaderProgram() = default;

bool SoftwareShaderProgram::setParams(const ShaderParams& params) {
    m_params = params;
    m_useOwnParams = true;
    return true;
}

const ShaderParams* SoftwareShaderProgram::whichParams(const ShaderParams* params) {
    if (params) {
        // Given parameters are used as they are and are not copied into m_params.
        m_useOwnParams = true;
        return params;
    }
    return m_useOwnParams ? &m_params : nullptr;
}

void SoftwareShaderProgram::useColor(const ShaderParams* params) {
    const ShaderParam* color = params ? params->find(COLOR_PARAM) : nullptr;
    if (color == nullptr) {
        return;
    }
    if (color->hasFloatValues()) {
        // Four floats are passed straight to GL as colour fractions.
        glColor4fv(color->getFloats().data());
    } else {
        // GL's integer colour form would map 255 to almost nothing; these are byte channels.
        const ShaderParam::Ints& c = color->getInts();
        // Integer values are parsed as hexadecimal, so "FF,80,00,FF" arrives as 255, 128, 0, 255.
        glColor4ub(toByte(c[0]), toByte(c[1]), toByte(c[2]), toByte(c[3]));
    }
}

void SoftwareShaderProgram::resetColor() {
    glColor4ub(255, 255, 255, 255);
}

} // namespace MatSys::SW
