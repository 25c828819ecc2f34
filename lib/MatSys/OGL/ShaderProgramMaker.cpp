#include "MatSys/OGL/ShaderProgramMaker.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "MatSys/OGL/ShaderProgram.h"
#include "MatSys/ShaderParams.h"
#include "MatSys/ShaderStore.h"
#include "Util/StringUtils.h"

#include <memory>

namespace MatSys::OGL {

namespace {

const std::string PROGRAM_EXT = ".prg";

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

ShaderProgramMaker::ShaderProgramMaker(ShaderStore* shaderStore, const std::string& loadDir)
    : m_shaderStore(shaderStore) {
    setLoadDir(loadDir);
}

ShaderProgramMaker::~ShaderProgramMaker() = default;

I_ShaderProgram* ShaderProgramMaker::create(const std::string&, const ShaderParams& params,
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
    // Nobody is shown the linker's log; a program that does not link is simply not there.
    std::string errorText;
    if (!program->link(shaders, errorText)) {
        return nullptr;
    }
    program->setParams(params);
    return program.release();
}

I_ShaderProgram* ShaderProgramMaker::create(const std::string& name, const ShaderParams& params) {
    if (endsWith(name, PROGRAM_EXT)) {
        const std::string base = name.substr(0, name.size() - PROGRAM_EXT.size());
        return create(base, params, m_loadDir + name);
    }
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
        m_shaderStore->add(shaderName, path);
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
        return create(name, params);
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
