#pragma once

#include <memory>
#include <string>

namespace Util {
class RGBA;
}

namespace MatSys {

class I_Color;
class I_ShaderProgramMaker;
class Material;
class MaterialStore;
class ShaderParams;
class TextureStore;

// Builds and owns the whole material system: colours, shaders, programs, textures and
// materials. Without a program maker it makes GLSL programs; with one (which it then owns)
// that maker's programs are used under the same names.
class MaterialSystemFacade {
public:
    // path is the materials configuration file; its folder is where the makers load from.
    MaterialSystemFacade(const std::string& path, I_ShaderProgramMaker* maker);
    MaterialSystemFacade(const MaterialSystemFacade&) = delete;
    MaterialSystemFacade& operator=(const MaterialSystemFacade&) = delete;
    virtual ~MaterialSystemFacade();

    virtual MaterialStore* getMaterialStore() const;
    virtual TextureStore* getTextureStore() const;
    // Reads the material from the facade's own file; true when there is a material.
    virtual bool addMaterial(const std::string& name);
    // An empty path means the facade's own file.
    virtual bool addMaterial(const std::string& name, const ShaderParams* params,
                             const std::string& path);
    // Null when the material has not been made.
    virtual Material* getMaterial(const std::string& name) const;

    // New colours, owned by the caller.
    I_Color* getColor();
    I_Color* getColor(const Util::RGBA& rgba);
    // Hexadecimal RRGGBBAA; text that is no number throws Util::ConversionError.
    I_Color* getColor(const std::string& hexText);

    struct Impl;

private:
    std::string m_path;
    std::unique_ptr<Impl> m_impl;
};

} // namespace MatSys
