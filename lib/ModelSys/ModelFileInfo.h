#pragma once

#include <string>
#include <vector>

namespace ModelSys {

// What one load of a model file gave: its result, the loader's messages and the names of what
// it made.
class ModelFileInfo {
public:
    ModelFileInfo(bool loaded, std::string errorLog, std::vector<std::string> meshNames,
                  std::vector<std::string> materialNames, std::vector<std::string> textureNames);
    virtual ~ModelFileInfo();

    bool isLoaded() const { return m_loaded; }
    const std::string& getErrorLog() const { return m_errorLog; }
    const std::vector<std::string>& getMeshNames() const { return m_meshNames; }
    const std::vector<std::string>& getMaterialNames() const { return m_materialNames; }
    const std::vector<std::string>& getTextureNames() const { return m_textureNames; }

private:
    bool m_loaded;
    std::string m_errorLog;
    std::vector<std::string> m_meshNames;
    std::vector<std::string> m_materialNames;
    std::vector<std::string> m_textureNames;
};

} // namespace ModelSys
