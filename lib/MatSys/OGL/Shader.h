#pragma once

#include "MatSys/I_Shader.h"

#include <string>
#include <vector>

namespace MatSys::OGL {

// A GLSL shader object of one type, compiled from its sources in order.
class Shader : public I_Shader {
public:
    // type is the GL shader type (GL_VERTEX_SHADER, GL_FRAGMENT_SHADER, ...).
    Shader(unsigned int type, const std::vector<std::string>& sources);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader() override;

    // 0 until compiled.
    unsigned int getID() const override { return m_id; }
    unsigned int getType() const { return m_type; }

    // Hands the sources to GL and compiles them; the sources are freed either way. False with
    // GL's log in errorText when it does not compile.
    virtual bool compile(std::string& errorText);
    virtual void setSources(const std::vector<std::string>& sources);
    virtual void freeSources();

    // GL's info log of a shader or program object.
    static std::string infoLog(unsigned int object);
    // A log as one line for a report: its lines trimmed, empty ones dropped, joined by " / ".
    static std::string oneLine(const std::string& log);

private:
    unsigned int m_type;
    unsigned int m_id = 0;
    std::vector<std::string> m_sources;
};

} // namespace MatSys::OGL
