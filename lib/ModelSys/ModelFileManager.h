#pragma once

#include "ModelSys/ModelFileInfo.h"
#include "Util/NamePtrStore.h"

#include <string>
#include <vector>

namespace MatSys {
class MaterialStore;
class TextureStore;
} // namespace MatSys

namespace ModelSys {

class MeshStore;
class ModelFileLoader;

// Loads each model file once and keeps what came of it, keyed by the file name without its
// directory. The loader is not owned.
class ModelFileManager {
public:
    explicit ModelFileManager(ModelFileLoader* loader);
    ModelFileManager(const ModelFileManager&) = delete;
    ModelFileManager& operator=(const ModelFileManager&) = delete;
    virtual ~ModelFileManager();

    virtual std::string getLoadDir() const;
    virtual MeshStore* getMeshStore() const;
    virtual MatSys::MaterialStore* getMaterialStore() const;
    virtual MatSys::TextureStore* getTextureStore() const;
    // The stored result when the file was loaded before (a failure is not retried), else the
    // loader's.
    virtual bool load(const std::string& file);
    virtual bool isLoaded(const std::string& file) const;
    // False when the file has no record.
    virtual bool getErrorLog(const std::string& file, std::string& errorLog) const;
    virtual bool getInfo(const std::string& file, std::vector<std::string>& meshNames,
                         std::vector<std::string>& materialNames,
                         std::vector<std::string>& textureNames) const;

private:
    static std::string keyOf(const std::string& file);

    ModelFileLoader* m_loader;
    Util::NamePtrStore<ModelFileInfo> m_files;
};

} // namespace ModelSys
