/*
 * Wraps one GLSL shader object through the ARB shader-object entry points. compile creates the GL
 * object on first use, uploads the held sources, compiles them and frees them, and reports failure
 * through the info log. The destructor deletes the object only when one was created.
 */
#include "MatSys/OGL/Shader.h"

#include "Util/StringUtils.h"

#include <GL/glew.h>

namespace MatSys::OGL {

std::string Shader::infoLog(unsigned int object) {
    GLint length = 0;
    glGetObjectParameterivARB(object, GL_OBJECT_INFO_LOG_LENGTH_ARB, &length);
    if (length <= 0) {
        return {};
    }
    // The length GL reports counts the terminating null and the written count does not, so the
    // resize trims it off.
    std::string log(static_cast<std::size_t>(length), '\0');
    GLsizei written = 0;
    glGetInfoLogARB(object, length, &written, log.data());
    log.resize(static_cast<std::size_t>(written));
    return log;
}

std::string Shader::oneLine(const std::string& log) {
    std::vector<std::string> lines;
    Util::splitString(log, "\n", lines, false, true);
    std::string out;
    for (const std::string& line : lines) {
        // A log with the lines a, an empty line and b comes out as a / b.
        out += (out.empty() ? "" : " / ") + line;
    }
    return out;
}

Shader::Shader(unsigned int type, const std::vector<std::string>& sources)
    : m_type(type), m_sources(sources) {}

Shader::~Shader() {
    if (m_id != 0) {
        glDeleteObjectARB(m_id);
    }
}

bool Shader::compile(std::string& errorText) {
    // Without the extension (or without a context) the entry points are not there at all.
    if (!GLEW_ARB_shader_objects) {
        freeSources();
        errorText = "Shader::compile - no shader objects";
        return false;
    }
    // An object made by an earlier compile is reused, so compiling again recompiles under the same
    // GL id.
    if (m_id == 0) {
        m_id = glCreateShaderObjectARB(m_type);
    }
    if (m_id == 0) {
        freeSources();
        errorText = "Shader::compile - glCreateShaderObjectARB failed";
        return false;
    }
    std::vector<const GLcharARB*> texts;
    std::vector<GLint> lengths;
    for (const std::string& source : m_sources) {
        texts.push_back(source.data());
        lengths.push_back(static_cast<GLint>(source.size()));
    }
    // Explicit lengths are passed, so the sources need no terminating null.
    glShaderSourceARB(m_id, static_cast<GLsizei>(texts.size()), texts.data(), lengths.data());
    glCompileShaderARB(m_id);
    freeSources();

    GLint compiled = GL_FALSE;
    glGetObjectParameterivARB(m_id, GL_OBJECT_COMPILE_STATUS_ARB, &compiled);
    if (compiled != GL_TRUE) {
        errorText = infoLog(m_id);
        return false;
    }
    return true;
}

void Shader::setSources(const std::vector<std::string>& sources) {
    m_sources = sources;
}

void Shader::freeSources() {
    std::vector<std::string>().swap(m_sources);
}

} // namespace MatSys::OGL
