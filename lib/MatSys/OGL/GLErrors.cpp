/*
 * Drains OpenGL's error queue by calling glGetError until it reports no error or a fixed bound is
 * reached.
 */
#include "MatSys/OGL/GLErrors.h"

#include <GL/glew.h>

#ifndef NDEBUG
#include "Util/Warning.h"

#include <cstdio>
#include <string>
#endif

namespace MatSys::OGL {

namespace {

// Bounds the drain loop, since glGetError may keep returning an error without ever reaching
// GL_NO_ERROR.
constexpr int MAX_PENDING_ERRORS = 64;

#ifndef NDEBUG
std::string errorName(GLenum error) {
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_STACK_OVERFLOW:
        return "GL_STACK_OVERFLOW";
    case GL_STACK_UNDERFLOW:
        return "GL_STACK_UNDERFLOW";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    default: {
        char code[16];
        // Codes without a name print as four hex digits, so 1234 prints as 0x04D2.
        std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(error));
        return code;
    }
    }
}
#endif

} // namespace

void discardGLErrors(const char* place, bool expected) {
    for (int i = 0; i < MAX_PENDING_ERRORS; ++i) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) {
            return;
        }
#ifndef NDEBUG
        if (!expected) {
            Util::warnOnce("OpenGL error " + errorName(error) + " discarded " + place);
        }
#endif
    }
#ifdef NDEBUG
    // In a release build the reporting is compiled out, and these casts keep both parameters from
    // being flagged as unused.
    static_cast<void>(place);
    static_cast<void>(expected);
#endif
}

} // namespace MatSys::OGL
