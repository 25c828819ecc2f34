#include "MatSys/Material.h"

#include "MatSys/I_ShaderProgram.h"
#include "MatSys/I_Texture.h"
#include "MatSys/ShaderParams.h"

namespace MatSys {

namespace {

std::optional<ShaderParams> copyOf(const ShaderParams* params) {
    return params ? std::optional<ShaderParams>(*params) : std::nullopt;
}

} // namespace

Material::Material() = default;

Material::Material(I_ShaderProgram* program, const ShaderParams* params)
    : m_program(program), m_params(copyOf(params)) {}

void Material::beginUsing() {
    if (m_program == nullptr) {
        return;
    }
    for (const TextureBinding& binding : m_textures) {
        // A unit may have been bound to no texture; it is passed over.
        if (binding.second) {
            binding.second->beginUsing(binding.first);
        }
    }
    // A parameter the program cannot load leaves the rest of the material usable.
    m_program->beginUsing(getParams());
}

void Material::endUsing() {
    if (m_program == nullptr) {
        return;
    }
    for (const TextureBinding& binding : m_textures) {
        if (binding.second) {
            binding.second->endUsing(binding.first);
        }
    }
    m_program->endUsing();
}

void Material::setParams(const ShaderParams* params) {
    // Copied before the old set goes: params may be this material's own set.
    m_params = copyOf(params);
}

const ShaderParams* Material::getParams() const {
    return m_params ? &*m_params : nullptr;
}

void Material::bindTexture(int unit, I_Texture* texture) {
    for (TextureBinding& binding : m_textures) {
        if (binding.first == unit) {
            binding.second = texture;
            return;
        }
    }
    m_textures.emplace_back(unit, texture);
}

const Material::TextureList& Material::getTextures() const {
    return m_textures;
}

I_ShaderProgram* Material::getProgram() const {
    return m_program;
}

} // namespace MatSys
