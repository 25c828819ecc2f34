#include "MatSys/OGL/ShaderMaker.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "Files/TextFile.h"
#include "MatSys/OGL/Shader.h"
#include "Util/StringUtils.h"

#include <GL/glew.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace MatSys::OGL {

namespace {

const std::string GLSL_EXT = ".glsl";
const std::string SHADER_EXT = ".shader";

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string withoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool isEmptyFile(const std::string& fileName) {
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error) &&
           std::filesystem::file_size(fileName, error) == 0 && !error;
}

} // namespace

ShaderMaker::ShaderMaker(const std::string& loadDir)
    : m_mappings{{VS_EXT, GL_VERTEX_SHADER_ARB}, {FS_EXT, GL_FRAGMENT_SHADER_ARB}} {
    setLoadDir(loadDir);
}

ShaderMaker::~ShaderMaker() = default;

void ShaderMaker::getTypeStrings(std::vector<std::string>& out) const {
    for (const TypeMapping& mapping : m_mappings) {
        out.push_back(mapping.first);
    }
}

I_Shader* ShaderMaker::create(const std::string& name, const std::string& code,
                              const std::vector<std::string>& files) {
    const unsigned int type = nameToType(name);
    if (type == 0) {
        return nullptr;
    }
    std::vector<std::string> sources;
    if (!code.empty()) {
        sources.push_back(code);
    }
    for (const std::string& file : files) {
        std::string text;
        if (Files::TextFile::load(m_loadDir + file, text, "\n")) {
            sources.push_back(std::move(text));
        } else if (!isEmptyFile(m_loadDir + file)) {
            return nullptr;
        }
    }
    auto shader = std::make_unique<Shader>(type, sources);
    // Nobody is shown the compiler's log; a shader that does not compile is simply not there.
    std::string errorText;
    if (!shader->compile(errorText)) {
        return nullptr;
    }
    return shader.release();
}

I_Shader* ShaderMaker::create(const std::string& name) {
    if (endsWith(name, GLSL_EXT)) {
        return create(withoutExtension(name), "", {name});
    }
    if (endsWith(name, SHADER_EXT)) {
        return create(withoutExtension(name), m_loadDir + name);
    }
    return nullptr;
}

I_Shader* ShaderMaker::create(const std::string& name, const std::string& path) {
    const CFG::Info info(path, CFG::getDefaultOverrides());
    std::string code = info.get(name + "_CODE");
    std::string fileList = info.get(name + "_FILES");
    if (code.empty() && fileList.empty()) {
        code = info.get("CODE");
        fileList = info.get("FILES");
    }
    std::vector<std::string> files;
    Util::splitString(fileList, ",", files, false, true);
    if (!code.empty() || !files.empty()) {
        return create(name, code, files);
    }
    return create(name);
}

void ShaderMaker::setLoadDir(const std::string& dir) {
    m_loadDir = dir;
    if (!m_loadDir.empty() && m_loadDir.back() != '/') {
        m_loadDir += '/';
    }
}

void ShaderMaker::defineTypeMappings(const std::vector<TypeMapping>& mappings) {
    m_mappings = mappings;
}

unsigned int ShaderMaker::nameToType(const std::string& name) const {
    for (const TypeMapping& mapping : m_mappings) {
        if (endsWith(name, mapping.first)) {
            return mapping.second;
        }
    }
    return 0;
}

} // namespace MatSys::OGL
