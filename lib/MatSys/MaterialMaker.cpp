#include "MatSys/MaterialMaker.h"

#include "CFG/FileProblem.h"
#include "CFG/Global.h"
#include "CFG/Info.h"
#include "MatSys/I_ShaderProgram.h"
#include "MatSys/I_Texture.h"
#include "MatSys/Material.h"
#include "MatSys/ShaderParams.h"
#include "MatSys/ShaderProgramStore.h"
#include "MatSys/TextureStore.h"
#include "Util/ConversionError.h"
#include "Util/StrToNum.h"
#include "Util/StringUtils.h"
#include "Util/Warning.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace MatSys {

namespace {

// Whether the store says anything about the material: one of its keys, or a key of the file
// that starts with its name (a program defined under the material's own name, say).
bool isDefined(const CFG::Info& info, const std::string& name, const std::string& programName) {
    if (!info.get(name + "_PROG").empty() || !info.get(name + "_MAT_TEXTURES").empty() ||
        !info.get(name + "_MAT_" + programName + "_PARAMS").empty()) {
        return true;
    }
    std::vector<std::string> keys;
    info.keys(keys);
    const std::string prefix = name + "_";
    for (const std::string& key : keys) {
        if (key.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

MaterialMaker::MaterialMaker(ShaderProgramStore* programStore, TextureStore* textureStore,
                             const std::string& dir)
    : m_programStore(programStore), m_textureStore(textureStore) {
    setLoadDir(dir);
}

MaterialMaker::~MaterialMaker() = default;

void MaterialMaker::setTextureStore(TextureStore* textureStore) {
    m_textureStore = textureStore;
}

TextureStore* MaterialMaker::getTextureStore() const {
    return m_textureStore;
}

void MaterialMaker::setLoadDir(const std::string& dir) {
    m_loadDir = dir;
    if (!m_loadDir.empty() && m_loadDir.back() != '/') {
        m_loadDir += '/';
    }
}

void MaterialMaker::setMatdefExt(const std::string& ext) {
    m_matdefExt = ext;
}

std::string MaterialMaker::getMatdefExt() const {
    return m_matdefExt;
}

Material* MaterialMaker::create(const std::string&, I_ShaderProgram* program,
                                const ShaderParams* params) {
    return program ? new Material(program, params) : nullptr;
}

Material* MaterialMaker::create(const std::string& name, const std::string& programName,
                                const ShaderParams* params) {
    if (m_programStore == nullptr) {
        return nullptr;
    }
    I_ShaderProgram* program = m_programStore->get(programName, true);
    if (program == nullptr) {
        program = m_programStore->add(programName, params ? *params : ShaderParams());
    }
    return create(name, program, params);
}

Material* MaterialMaker::create(const std::string& name, const ShaderParams* params) {
    if (!m_matdefExt.empty() && name.ends_with(m_matdefExt)) {
        const std::string base = name.substr(0, name.rfind('.'));
        return create(base, params, m_loadDir + name);
    }
    // Without the extension the name is the path; a missing file leaves the overriding store.
    return create(name, params, name);
}

Material* MaterialMaker::create(const std::string& name, const ShaderParams* params,
                                const std::string& path) {
    if (m_programStore == nullptr) {
        return nullptr;
    }
    CFG::Info info(CFG::getDefaultOverrides());
    const bool read = info.addConfig(path);
    if (!read) {
        info.reset();
    }

    std::string programName = info.get(name + "_PROG");
    if (programName.empty()) {
        programName = name;
    }
    // The material is still made from the defaults, as it always was; the game maker is told.
    // A bare name is its own path, so a missing file of that name is no mistake in itself.
    std::error_code error;
    const bool unreadable = !read && (path != name || std::filesystem::exists(path, error));
    if (unreadable) {
        Util::warnOnce("Can't read material " + name + " from " + path + ": " +
                       CFG::fileProblem(path));
    }
    // A program that is already stored is taken as it is: adding it again would hand it an
    // empty parameter set in place of its own.
    I_ShaderProgram* program = m_programStore->get(programName, false);
    if (program == nullptr) {
        program = m_programStore->add(programName, ShaderParams(), path);
    }
    if (program == nullptr) {
        // The program maker has said why; without a material the caller reports its own loss.
        return nullptr;
    }
    if (!unreadable && !isDefined(info, name, programName)) {
        Util::warnOnce("Material " + name + " is not defined" + (read ? " in " + path : "") +
                       ": there is no " + name + "_PROG, " + name + "_MAT_TEXTURES or " + name +
                       "_MAT_" + programName + "_PARAMS key");
    }

    std::vector<std::string> lines;
    Util::splitString(info.get(name + "_MAT_" + programName + "_PARAMS"), "\n", lines, false, true);
    std::unique_ptr<ShaderParams> materialParams;
    if (!lines.empty() || params) {
        materialParams = std::make_unique<ShaderParams>();
        materialParams->add(lines);
        if (params) {
            materialParams->merge(*params);
        }
    }
    // Held until the textures are bound: a unit that is no number throws.
    std::unique_ptr<Material> material(create(name, program, materialParams.get()));

    std::vector<std::string> bindings;
    Util::splitString(info.get(name + "_MAT_TEXTURES"), ",", bindings, false, true);
    for (const std::string& binding : bindings) {
        std::vector<std::string> parts;
        Util::splitString(binding, ":", parts, false, true);
        if (parts.size() == 2) {
            int unit = 0;
            try {
                unit = Util::strToNum<int>(parts[0], 10);
            } catch (const Util::ConversionError&) {
                // The key and its file follow the text, so the game maker can find it.
                throw Util::ConversionError(parts[0] + " (" + name + "_MAT_TEXTURES in " + path +
                                            ")");
            }
            bindTexture(material.get(), unit, parts[1]);
        }
    }
    return material.release();
}

void MaterialMaker::bindTexture(Material* material, int unit, const std::string& textureName) {
    if (material == nullptr || m_textureStore == nullptr) {
        return;
    }
    if (I_Texture* texture = m_textureStore->get(textureName, true)) {
        material->bindTexture(unit, texture);
    }
}

} // namespace MatSys
