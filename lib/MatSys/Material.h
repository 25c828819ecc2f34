#pragma once

#include "MatSys/ShaderParams.h"

#include <optional>
#include <utility>
#include <vector>

namespace MatSys {

class I_ShaderProgram;
class I_Texture;

// What the render queue binds before it draws a mesh: one shader program, its parameters and
// the textures bound to texture units. A material without a program does nothing.
class Material {
public:
    using TextureBinding = std::pair<int, I_Texture*>;
    using TextureList = std::vector<TextureBinding>;

    Material();
    // Keeps its own copy of the parameters; the program is not owned.
    Material(I_ShaderProgram* program, const ShaderParams* params);
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;
    virtual ~Material() = default;

    // Binds the textures in list order, then the program with the parameters.
    virtual void beginUsing();
    virtual void endUsing();
    virtual void setParams(const ShaderParams* params);
    virtual const ShaderParams* getParams() const;
    // Replaces the texture of the unit, or appends a binding.
    virtual void bindTexture(int unit, I_Texture* texture);
    virtual const TextureList& getTextures() const;
    virtual I_ShaderProgram* getProgram() const;

private:
    I_ShaderProgram* m_program = nullptr;
    std::optional<ShaderParams> m_params;
    TextureList m_textures;
};

} // namespace MatSys
