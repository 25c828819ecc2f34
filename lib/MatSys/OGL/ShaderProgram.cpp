/*
 * Wraps a GLSL program object through the ARB shader-object calls. link attaches the shaders,
 * links them and builds a map from each active uniform's name to its location, skipping built-in
 * "gl_" uniforms and also entering arrays under their bare names. beginUsing makes the program
 * current and uploads each parameter through loadUniform, using that map to find the location, so
 * nothing loads until a link has succeeded. release deletes the GL object and empties the map; it
 * runs after a failed link and in the destructor. setParams keeps a copy of the parameters, which
 * later null calls to beginUsing fall back on.
 */
#include "MatSys/OGL/ShaderProgram.h"

#include "MatSys/I_Shader.h"
#include "MatSys/OGL/Shader.h"
#include "MatSys/ShaderParams.h"

#include <GL/glew.h>

namespace MatSys::OGL {

namespace {

// Uniform names longer than this come back cut short, find no location and fail the link.
constexpr GLsizei UNIFORM_NAME_BUFFER = 100;

// GL reports an array uniform under its first element, as "weights[0]"; link strips this ending to
// add the bare name too.
const std::string ARRAY_SUFFIX = "[0]";

// Loads one parameter into the uniform at location; false for a type we do not know.
bool loadUniform(GLint location, const ShaderParam& param) {
    const std::string& type = param.getType();
    const ShaderParam::Floats& f = param.getFloats();
    const ShaderParam::Ints& i = param.getInts();
    // Only the vector types use count, as the number of elements to upload.
    const GLsizei count = param.getCount();

    // Scalar types read their first one to four values, so "3f" passes f[0], f[1] and f[2].
    if (type == "1f") {
        glUniform1fARB(location, f[0]);
    } else if (type == "2f") {
        glUniform2fARB(location, f[0], f[1]);
    } else if (type == "3f") {
        glUniform3fARB(location, f[0], f[1], f[2]);
    } else if (type == "4f") {
        glUniform4fARB(location, f[0], f[1], f[2], f[3]);
    } else if (type == "1i") {
        glUniform1iARB(location, i[0]);
    } else if (type == "2i") {
        glUniform2iARB(location, i[0], i[1]);
    } else if (type == "3i") {
        glUniform3iARB(location, i[0], i[1], i[2]);
    } else if (type == "4i") {
        glUniform4iARB(location, i[0], i[1], i[2], i[3]);
    } else if (type == "1fv") {
        glUniform1fvARB(location, count, f.data());
    } else if (type == "2fv") {
        glUniform2fvARB(location, count, f.data());
    } else if (type == "3fv") {
        glUniform3fvARB(location, count, f.data());
    } else if (type == "4fv") {
        glUniform4fvARB(location, count, f.data());
    } else if (type == "1iv") {
        glUniform1ivARB(location, count, i.data());
    } else if (type == "2iv") {
        glUniform2ivARB(location, count, i.data());
    } else if (type == "3iv") {
        glUniform3ivARB(location, count, i.data());
    } else if (type == "4iv") {
        glUniform4ivARB(location, count, i.data());
    } else if (type == "sampler1D" || type == "sampler2D" || type == "sampler3D") {
        glUniform1iARB(location, i[0]);
    } else {
        return false;
    }
    return true;
}

// A static empty set lets getParams return a reference before any parameters exist.
const ShaderParams& noParams() {
    static const ShaderParams l_none;
    return l_none;
}

} // namespace

ShaderProgram::ShaderProgram() = default;

ShaderProgram::~ShaderProgram() {
    release();
}

// m_id is reset to 0, so a second call only clears the already empty map.
void ShaderProgram::release() {
    if (m_id != 0) {
        glDeleteObjectARB(m_id);
        m_id = 0;
    }
    m_uniforms.clear();
}

bool ShaderProgram::beginUsing(const ShaderParams* params) {
    // Without a linked program nothing becomes current and the result is false.
    if (m_id == 0) {
        return false;
    }
    glUseProgramObjectARB(m_id);

    // Given parameters switch on m_useOwnParams for later null calls. A null call with the flag
    // set uses m_params, which is still null before setParams, and then nothing is loaded and the
    // result is true.
    const ShaderParams* used = params;
    if (params) {
        m_useOwnParams = true;
    } else if (m_useOwnParams) {
        used = m_params.get();
    }
    if (used == nullptr) {
        return true;
    }

    auto it = used->getIterator();
    for (it->first(); !it->isDone(); it->next()) {
        const ShaderParam param = it->currentItem();
        const int location = getUniformLocation(param.getName());
        // A missing location or unknown type ends the loop; uniforms already loaded keep their
        // values.
        if (location == -1 || !loadUniform(location, param)) {
            return false;
        }
    }
    return true;
}

void ShaderProgram::endUsing() {
    if (GLEW_ARB_shader_objects) {
        glUseProgramObjectARB(0);
    }
}

const ShaderParams& ShaderProgram::getParams() const {
    return m_params ? *m_params : noParams();
}

bool ShaderProgram::setParams(const ShaderParams& params) {
    m_params = std::make_unique<ShaderParams>(params);
    m_useOwnParams = true;
    return true;
}

bool ShaderProgram::link(const std::vector<I_Shader*>& shaders, std::string& errorText) {
    // The GL object is made only when there is none, and only when GLEW reports
    // ARB_shader_objects.
    if (m_id == 0 && GLEW_ARB_shader_objects) {
        m_id = glCreateProgramObjectARB();
    }
    if (m_id == 0) {
        errorText = "ShaderProgram::link - glCreateProgram failed";
        return false;
    }
    for (I_Shader* shader : shaders) {
        if (shader) {
            glAttachObjectARB(m_id, shader->getID());
        }
    }
    glLinkProgramARB(m_id);
    GLint linked = GL_FALSE;
    glGetObjectParameterivARB(m_id, GL_OBJECT_LINK_STATUS_ARB, &linked);
    if (linked != GL_TRUE) {
        // The log is read while the object still exists; release deletes it.
        errorText = Shader::infoLog(m_id);
        release();
        return false;
    }

    glUseProgramObjectARB(m_id);
    GLint numUniforms = 0;
    glGetObjectParameterivARB(m_id, GL_OBJECT_ACTIVE_UNIFORMS_ARB, &numUniforms);
    bool allFound = true;
    m_uniforms.clear();
    // Indices run from 0 to the count of active uniforms that GL reports.
    for (GLint index = 0; index < numUniforms; ++index) {
        GLcharARB buffer[UNIFORM_NAME_BUFFER] = {};
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniformARB(m_id, static_cast<GLuint>(index), UNIFORM_NAME_BUFFER, &length, &size,
                              &type, buffer);
        // length counts the characters written, without the terminator, and the buffer holds at
        // most 99 of them.
        const std::string name(buffer, static_cast<std::size_t>(length));
        if (name.rfind("gl_", 0) == 0) {
            continue;
        }
        const GLint location = glGetUniformLocationARB(m_id, name.c_str());
        if (location == -1) {
            // Each missing name is appended, so errorText lists all of them.
            errorText += "WTF! UniformLoc not found for: " + name;
            allFound = false;
            continue;
        }
        m_uniforms[name] = location;
        // GL reports an array by its first element; parameters name the array itself.
        if (name.size() > ARRAY_SUFFIX.size() &&
            name.compare(name.size() - ARRAY_SUFFIX.size(), ARRAY_SUFFIX.size(), ARRAY_SUFFIX) ==
                0) {
            // emplace keeps an existing entry for the bare name. For example, "weights[0]" at
            // location 5 also maps "weights" to 5.
            m_uniforms.emplace(name.substr(0, name.size() - ARRAY_SUFFIX.size()), location);
        }
    }
    // Any one missing location fails the whole link and deletes the program.
    if (!allFound) {
        glUseProgramObjectARB(0);
        release();
        return false;
    }
    m_useOwnParams = true;
    // Loads the program's own parameters at once; its result is ignored. Before setParams,
    // m_params is null, so this only binds and unbinds the program.
    beginUsing(nullptr);
    endUsing();
    return true;
}

// -1 matches the value GL itself uses for "no such uniform".
int ShaderProgram::getUniformLocation(const std::string& name) const {
    const auto it = m_uniforms.find(name);
    return it == m_uniforms.end() ? -1 : it->second;
}

} // namespace MatSys::OGL
