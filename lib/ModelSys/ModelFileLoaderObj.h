#pragma once

#include "ModelSys/ModelFileLoader.h"

#include <memory>
#include <string>
#include <vector>

namespace ModelSys {

// Loads Wavefront OBJ files with their MTL libraries: one mesh per group of triangles, named
// after the file and the group, with the group's material mapped onto the material system.
// A file name ending in "_REV" turns the triangles around; "_SCALE_<factor>" scales the
// model. Both are cut from the mesh names.
class ModelFileLoaderObj : public ModelFileLoader {
public:
    ModelFileLoaderObj(MeshStore* meshStore, MatSys::MaterialStore* materialStore,
                       MatSys::TextureStore* textureStore, const std::string& loadDir);
    ~ModelFileLoaderObj() override;

    void setMaterialStore(MatSys::MaterialStore* materialStore) override;
    void setTextureStore(MatSys::TextureStore* textureStore) override;
    bool load(const std::string& file, std::vector<std::string>& meshNames,
              std::vector<std::string>& materialNames, std::vector<std::string>& textureNames,
              std::string& errorLog) override;

    class Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace ModelSys
