#pragma once

#include "ModelSys/ModelFileLoader.h"

#include <memory>

namespace ModelSys {

class ModelFileLoaderObj;
class ModelFileLoaderPMF;

// Picks the loader by the file's ending: ".obj" or ".pmf", compared case-sensitively. Both
// loaders share this loader's stores and directory.
class ModelFileLoaderAll : public ModelFileLoader {
public:
    ModelFileLoaderAll(MeshStore* meshStore, MatSys::MaterialStore* materialStore,
                       MatSys::TextureStore* textureStore, const std::string& loadDir);
    ~ModelFileLoaderAll() override;

    // The setters pass the value on to both loaders.
    void setLoadDir(const std::string& dir) override;
    void setMeshStore(MeshStore* meshStore) override;
    void setMaterialStore(MatSys::MaterialStore* materialStore) override;
    void setTextureStore(MatSys::TextureStore* textureStore) override;
    // Empties errorLog first.
    bool load(const std::string& file, std::vector<std::string>& meshNames,
              std::vector<std::string>& materialNames, std::vector<std::string>& textureNames,
              std::string& errorLog) override;

private:
    std::unique_ptr<ModelFileLoaderObj> m_objLoader;
    std::unique_ptr<ModelFileLoaderPMF> m_pmfLoader;
};

} // namespace ModelSys
