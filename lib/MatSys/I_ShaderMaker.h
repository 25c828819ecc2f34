#pragma once

#include <string>
#include <vector>

namespace MatSys {

class I_Shader;

// Makes shaders from source text and files; the caller owns what it returns (null on failure).
class I_ShaderMaker {
public:
    virtual ~I_ShaderMaker() = default;

    // The name endings that select a shader type, in order.
    virtual void getTypeStrings(std::vector<std::string>& out) const = 0;
    virtual I_Shader* create(const std::string& name, const std::string& code,
                             const std::vector<std::string>& files) = 0;
    virtual I_Shader* create(const std::string& name) = 0;
    virtual I_Shader* create(const std::string& name, const std::string& path) = 0;
    virtual void setLoadDir(const std::string& dir) = 0;
};

} // namespace MatSys
