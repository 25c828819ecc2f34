#include "MatSys/OGL/ShaderProgramMaker.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "Files/TextFile.h"
#include "MatSys/OGL/Shader.h"
#include "MatSys/OGL/ShaderProgram.h"
#include "MatSys/ShaderParams.h"
#include "MatSys/ShaderStore.h"
#include "Util/StringUtils.h"
#include "Util/Warning.h"

#include <memory>

namespace MatSys::OGL {

namespace {

const std::string PROGRAM_EXT = ".prg";

// Whether the shader maker has anything to make the shader from: a name that is a file, or
// code or files in the definition file. Otherwise a shader of that name is defined nowhere,
// which the shader maker cannot tell from a probe for a shader under a program's own name.
bool namesShaderSources(const CFG::Info& info, const std::string& shaderName) {
    return shaderName.ends_with(".glsl") || shaderName.ends_with(".shader") ||
           !info.get(shaderName + "_CODE").empty() || !info.get(shaderName + "_FILES").empty() ||
           !info.get("CODE").empty() || !info.get("FILES").empty();
}

} // namespace

ShaderProgramMaker::ShaderProgramMaker(ShaderStore* shaderStore, const std::string& loadDir)
    : m_shaderStore(shaderStore) {
    setLoadDir(loadDir);
}

ShaderProgramMaker::~ShaderProgramMaker() = default;

I_ShaderProgram* ShaderProgramMaker::create(const std::string& name, const ShaderParams& params,
                                            const std::vector<std::string>& shaderNames) {
    if (m_shaderStore == nullptr) {
        return nullptr;
    }
    std::vector<I_Shader*> shaders;
    for (const std::string& shaderName : shaderNames) {
        if (I_Shader* shader = m_shaderStore->get(shaderName, true)) {
            shaders.push_back(shader);
        }
    }
    if (shaders.empty()) {
        return nullptr;
    }
    auto program = std::make_unique<ShaderProgram>();
    // Materials on the program are not made; the store asks again at the next request.
    std::string errorText;
    if (!program->link(shaders, errorText)) {
        Util::warnOnce("Can't link shader program " + name + " (shaders " +
                       Util::join(shaderNames) + "): " + Shader::oneLine(errorText));
        return nullptr;
    }
    program->setParams(params);
    return program.release();
}

I_ShaderProgram* ShaderProgramMaker::create(const std::string& name, const ShaderParams& params) {
    if (name.ends_with(PROGRAM_EXT)) {
        const std::string base = name.substr(0, name.size() - PROGRAM_EXT.size());
        return create(base, params, m_loadDir + name);
    }
    Util::warnOnce("Can't make shader program " + name + ": without a definition file only a " +
                   "name ending in " + PROGRAM_EXT + " says where its shaders are");
    return create(name, params, std::vector<std::string>());
}

I_ShaderProgram* ShaderProgramMaker::create(const std::string& name, const ShaderParams& params,
                                            const std::string& path) {
    if (m_shaderStore == nullptr) {
        return nullptr;
    }
    const CFG::Info info(path, CFG::getDefaultOverrides());
    std::vector<std::string> shaderNames;
    Util::splitString(info.get(name + "_SHADERS"), ",", shaderNames, false, true);
    for (const std::string& shaderName : shaderNames) {
        // The shader maker reports what it cannot make from sources; a name without any is
        // reported here.
        if (!m_shaderStore->add(shaderName, path) && !namesShaderSources(info, shaderName)) {
            Util::warnOnce("Can't make shader " + shaderName + " of program " + name + " from " +
                           path + ": there is no " + shaderName + "_CODE or " + shaderName +
                           "_FILES key and the name ends in neither .glsl nor .shader");
        }
    }
    // The file may define a shader under the program's own name.
    if (m_shaderStore->add(name, path)) {
        shaderNames.push_back(name);
    }

    ShaderParams parameters(params);
    std::vector<std::string> lines;
    Util::splitString(info.get(name + "_PARAMS"), "\n", lines, false, true);
    parameters.add(lines);

    if (shaderNames.empty()) {
        // A ".prg" name reads its own file, which reports for itself.
        if (name.ends_with(PROGRAM_EXT)) {
            return create(name, params);
        }
        const std::string problem = Files::TextFile::loadProblem(path);
        if (problem.empty()) {
            Util::warnOnce("Can't make shader program " + name + " from " + path +
                           ": there is no " + name + "_SHADERS key and no shader " + name +
                           " defined");
        } else if (path == m_loadDir + name + PROGRAM_EXT) {
            Util::warnOnce("Can't make shader program " + name + " from " + path + ": " + problem);
        }
        // Another file that cannot be read is its owner's to report (a material's, say).
        return nullptr;
    }
    return create(name, parameters, shaderNames);
}

void ShaderProgramMaker::setLoadDir(const std::string& dir) {
    m_loadDir = dir;
    if (!m_loadDir.empty() && m_loadDir.back() != '/') {
        m_loadDir += '/';
    }
}

} // namespace MatSys::OGL
