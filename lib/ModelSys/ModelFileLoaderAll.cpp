/*
 * Hands each load to an OBJ or a PMF loader it owns, chosen by the file name's ending. Every
 * setter first sets the base copy, which the getters return, and then forwards the value to both
 * inner loaders, so all three stay in step.
 */
#include "ModelSys/ModelFileLoaderAll.h"

#include "ModelSys/ModelFileLoaderObj.h"
#include "ModelSys/ModelFileLoaderPMF.h"

namespace ModelSys {

// Each inner loader gets the same stores and directory here, because the base constructor calls
// only the base setLoadDir.
ModelFileLoaderAll::ModelFileLoaderAll(MeshStore* meshStore, MatSys::MaterialStore* materialStore,
                                       MatSys::TextureStore* textureStore,
                                       const std::string& loadDir)
    : ModelFileLoader(meshStore, materialStore, textureStore, loadDir),
      m_objLoader(
          std::make_unique<ModelFileLoaderObj>(meshStore, materialStore, textureStore, loadDir)),
      m_pmfLoader(
          std::make_unique<ModelFileLoaderPMF>(meshStore, materialStore, textureStore, loadDir)) {}

ModelFileLoaderAll::~ModelFileLoaderAll() = default;

void ModelFileLoaderAll::setLoadDir(const std::string& dir) {
    ModelFileLoader::setLoadDir(dir);
    m_objLoader->setLoadDir(dir);
    m_pmfLoader->setLoadDir(dir);
}

void ModelFileLoaderAll::setMeshStore(MeshStore* meshStore) {
    ModelFileLoader::setMeshStore(meshStore);
    m_objLoader->setMeshStore(meshStore);
    m_pmfLoader->setMeshStore(meshStore);
}

void ModelFileLoaderAll::setMaterialStore(MatSys::MaterialStore* materialStore) {
    ModelFileLoader::setMaterialStore(materialStore);
    m_objLoader->setMaterialStore(materialStore);
    m_pmfLoader->setMaterialStore(materialStore);
}

void ModelFileLoaderAll::setTextureStore(MatSys::TextureStore* textureStore) {
    ModelFileLoader::setTextureStore(textureStore);
    m_objLoader->setTextureStore(textureStore);
    m_pmfLoader->setTextureStore(textureStore);
}

bool ModelFileLoaderAll::load(const std::string& file, std::vector<std::string>& meshNames,
                              std::vector<std::string>& materialNames,
                              std::vector<std::string>& textureNames, std::string& errorLog) {
    // Cleared here because the inner loaders mostly append to errorLog; otherwise a caller's old
    // messages would stay in front of the new ones.
    errorLog.clear();
    // Only the exact lower-case ending matches: "a.OBJ" or "a.obj.bak" falls through to the
    // message below, and no name list is touched.
    if (file.ends_with(".obj")) {
        return m_objLoader->load(file, meshNames, materialNames, textureNames, errorLog);
    }
    if (file.ends_with(".pmf")) {
        return m_pmfLoader->load(file, meshNames, materialNames, textureNames, errorLog);
    }
    errorLog = "ModelFileLoaderAll::load - Can't determine model file type for " + file;
    return false;
}

} // namespace ModelSys
