#pragma once

#include "MatSys/I_ShaderMaker.h"

#include <string>
#include <utility>
#include <vector>

namespace MatSys::OGL {

// Name endings that make a vertex and a fragment shader.
inline const std::string VS_EXT = ".VS";
inline const std::string FS_EXT = ".FS";

// Makes GLSL shaders by name: "x.VS.glsl" is the vertex shader in that file; "x.FS.shader" is
// a definition file whose code or source files make the fragment shader x.FS. The type comes
// from the ending of the shader's name.
class ShaderMaker : public I_ShaderMaker {
public:
    // Name ending and the GL shader type it selects.
    using TypeMapping = std::pair<std::string, unsigned int>;

    explicit ShaderMaker(const std::string& loadDir);
    ~ShaderMaker() override;

    void getTypeStrings(std::vector<std::string>& out) const override;
    // Compiles code followed by the files (relative to the load directory); null when the name
    // selects no type, a file cannot be read or the sources do not compile.
    I_Shader* create(const std::string& name, const std::string& code,
                     const std::vector<std::string>& files) override;
    I_Shader* create(const std::string& name) override;
    // Reads name + "_CODE" and name + "_FILES" from the definition file at path, or "CODE"
    // and "FILES" when both are empty.
    I_Shader* create(const std::string& name, const std::string& path) override;
    void setLoadDir(const std::string& dir) override;
    // Replaces the name endings; the first that ends a name decides its type.
    virtual void defineTypeMappings(const std::vector<TypeMapping>& mappings);
    // The type the name selects, or 0.
    virtual unsigned int nameToType(const std::string& name) const;

private:
    std::string m_loadDir;
    std::vector<TypeMapping> m_mappings;
};

} // namespace MatSys::OGL
