#pragma once

#include <string>

namespace MatSys {

class I_ShaderProgram;
class Material;
class ShaderParams;
class ShaderProgramStore;
class TextureStore;

// Makes materials from their definition keys: a program from the program store, parameters,
// and textures from the texture store. Neither store is owned; the caller owns the materials.
class MaterialMaker {
public:
    MaterialMaker(ShaderProgramStore* programStore, TextureStore* textureStore,
                  const std::string& dir);
    MaterialMaker(const MaterialMaker&) = delete;
    MaterialMaker& operator=(const MaterialMaker&) = delete;
    virtual ~MaterialMaker();

    virtual void setTextureStore(TextureStore* textureStore);
    virtual TextureStore* getTextureStore() const;
    // A directory that is not empty gets a trailing "/".
    virtual void setLoadDir(const std::string& dir);
    virtual void setMatdefExt(const std::string& ext);
    virtual std::string getMatdefExt() const;

    // Null without a program.
    virtual Material* create(const std::string& name, I_ShaderProgram* program,
                             const ShaderParams* params);
    // The program is taken from the program store, made there if need be.
    virtual Material* create(const std::string& name, const std::string& programName,
                             const ShaderParams* params);
    // A name with the definition extension is read from that file in the load directory;
    // any other name is read from the path named like it.
    virtual Material* create(const std::string& name, const ShaderParams* params);
    // Reads the definition keys of name from the file at path (and the overriding store).
    // The given parameters win over the defined ones of the same name.
    virtual Material* create(const std::string& name, const ShaderParams* params,
                             const std::string& path);
    // A texture that cannot be had is not bound.
    virtual void bindTexture(Material* material, int unit, const std::string& textureName);

private:
    ShaderProgramStore* m_programStore;
    TextureStore* m_textureStore;
    std::string m_loadDir;
    std::string m_matdefExt = ".matdef";
};

} // namespace MatSys
