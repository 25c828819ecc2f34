/*
 * Makes GLSL shader objects from source files, inline code, or a .shader definition file read
 * through the configuration store. A shader's kind comes from the ending of its name, matched
 * against a list of (ending, GL type) mappings. Both the .glsl and .shader routes end in the
 * three-argument create, which gathers the sources and compiles a Shader. That create warns once
 * on each failure and returns null.
 */
#include "MatSys/OGL/ShaderMaker.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "Files/TextFile.h"
#include "MatSys/OGL/Shader.h"
#include "Util/StringUtils.h"
#include "Util/Warning.h"

#include <GL/glew.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace MatSys::OGL {

namespace {

const std::string GLSL_EXT = ".glsl";
const std::string SHADER_EXT = ".shader";

// For example a.b.glsl gives a.b, and a name without a dot comes back unchanged.
std::string withoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// True only for an existing regular file of zero bytes whose size could be read; any filesystem
// error gives false.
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
    // A shader is named in reports by its source files, or by its name for inline code.
    std::string what;
    for (const std::string& file : files) {
        what += (what.empty() ? "" : ", ") + m_loadDir + file;
    }
    if (what.empty()) {
        what = name;
    }
    const unsigned int type = nameToType(name);
    if (type == 0) {
        std::string endings;
        for (const TypeMapping& mapping : m_mappings) {
            endings += (endings.empty() ? "" : ", ") + mapping.first;
        }
        Util::warnOnce("Can't make shader " + what + ": the name " + name + " ends in none of " +
                       endings + ", which give the shader's kind");
        return nullptr;
    }
    std::vector<std::string> sources;
    // Inline code, when there is some, is the first source, and the files follow in list order.
    if (!code.empty()) {
        sources.push_back(code);
    }
    for (const std::string& file : files) {
        std::string text;
        if (Files::TextFile::load(m_loadDir + file, text, "\n")) {
            sources.push_back(std::move(text));
        } else if (!isEmptyFile(m_loadDir + file)) {
            const std::string problem = Files::TextFile::loadProblem(m_loadDir + file);
            Util::warnOnce("Can't load shader source " + m_loadDir + file + ": " +
                           (problem.empty() ? "it cannot be read" : problem));
            return nullptr;
        }
    }
    auto shader = std::make_unique<Shader>(type, sources);
    // The program that wanted the shader goes without it; the store asks again next time.
    std::string errorText;
    if (!shader->compile(errorText)) {
        Util::warnOnce("Can't compile shader " + what + ": " + Shader::oneLine(errorText));
        return nullptr;
    }
    return shader.release();
}

I_Shader* ShaderMaker::create(const std::string& name) {
    if (name.ends_with(GLSL_EXT)) {
        // The name minus .glsl must still end in a mapped ending, and the file itself is loaded
        // from the load directory.
        return create(withoutExtension(name), "", {name});
    }
    if (name.ends_with(SHADER_EXT)) {
        const std::string path = m_loadDir + name;
        const std::string base = withoutExtension(name);
        const std::string problem = Files::TextFile::loadProblem(path);
        if (!problem.empty()) {
            Util::warnOnce("Can't read shader definition " + path + ": " + problem);
            return nullptr;
        }
        // Checked here to fail early with a warning; create(base, path) reads the same file again
        // to get the sources.
        const CFG::Info info(path, CFG::getDefaultOverrides());
        if (info.get(base + "_CODE").empty() && info.get(base + "_FILES").empty() &&
            info.get("CODE").empty() && info.get("FILES").empty()) {
            Util::warnOnce("Can't make shader " + base + " from " + path + ": there is no CODE, " +
                           "FILES, " + base + "_CODE or " + base + "_FILES key");
            return nullptr;
        }
        return create(base, path);
    }
    return nullptr;
}

I_Shader* ShaderMaker::create(const std::string& name, const std::string& path) {
    const CFG::Info info(path, CFG::getDefaultOverrides());
    std::string code = info.get(name + "_CODE");
    std::string fileList = info.get(name + "_FILES");
    // The base-prefixed keys win; the bare CODE and FILES keys are used only when both prefixed
    // ones are empty.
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
    // For example shaders becomes shaders/; an empty directory stays empty, so file names are used
    // as given.
    if (!m_loadDir.empty() && m_loadDir.back() != '/') {
        m_loadDir += '/';
    }
}

void ShaderMaker::defineTypeMappings(const std::vector<TypeMapping>& mappings) {
    m_mappings = mappings;
}

unsigned int ShaderMaker::nameToType(const std::string& name) const {
    for (const TypeMapping& mapping : m_mappings) {
        // The first mapping in list order whose ending matches wins; 0 is the no-match result that
        // create checks for.
        if (name.ends_with(mapping.first)) {
            return mapping.second;
        }
    }
    return 0;
}

} // namespace MatSys::OGL
