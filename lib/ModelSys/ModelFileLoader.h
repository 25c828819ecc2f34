#pragma once

#include <string>
#include <vector>

namespace MatSys {
class MaterialStore;
class TextureStore;
} // namespace MatSys

namespace ModelSys {

class MeshStore;

// Base of the model file loaders: turns one file into meshes in the mesh store, using the
// material and texture stores for what the file names. The stores are not owned.
class ModelFileLoader {
public:
    ModelFileLoader(MeshStore* meshStore, MatSys::MaterialStore* materialStore,
                    MatSys::TextureStore* textureStore, const std::string& loadDir);
    ModelFileLoader(const ModelFileLoader&) = delete;
    ModelFileLoader& operator=(const ModelFileLoader&) = delete;
    virtual ~ModelFileLoader();

    virtual const std::string& getLoadDir() const;
    // A directory that is not empty gets a final "/".
    virtual void setLoadDir(const std::string& dir);
    virtual void setMeshStore(MeshStore* meshStore);
    virtual void setMaterialStore(MatSys::MaterialStore* materialStore);
    virtual void setTextureStore(MatSys::TextureStore* textureStore);
    virtual MeshStore* getMeshStore() const;
    virtual MatSys::MaterialStore* getMaterialStore() const;
    virtual MatSys::TextureStore* getTextureStore() const;
    // Loads file (relative to the load directory). The lists receive the names of the meshes,
    // materials and textures the file produced; errorLog receives the messages.
    virtual bool load(const std::string& file, std::vector<std::string>& meshNames,
                      std::vector<std::string>& materialNames,
                      std::vector<std::string>& textureNames, std::string& errorLog) = 0;

private:
    MeshStore* m_meshStore;
    MatSys::MaterialStore* m_materialStore;
    MatSys::TextureStore* m_textureStore;
    std::string m_loadDir;
};

} // namespace ModelSys
