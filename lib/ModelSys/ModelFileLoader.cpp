/*
 * Holds the stores and the load directory that every model loader shares; subclasses read them
 * back through the getters while loading.
 */
#include "ModelSys/ModelFileLoader.h"

namespace ModelSys {

ModelFileLoader::ModelFileLoader(MeshStore* meshStore, MatSys::MaterialStore* materialStore,
                                 MatSys::TextureStore* textureStore, const std::string& loadDir)
    : m_meshStore(meshStore), m_materialStore(materialStore), m_textureStore(textureStore) {
    // The qualified call runs the base's normalizing. During construction an override would not
    // run anyway, so subclasses that keep their own copies are handed loadDir directly.
    ModelFileLoader::setLoadDir(loadDir);
}

ModelFileLoader::~ModelFileLoader() = default;

const std::string& ModelFileLoader::getLoadDir() const { return m_loadDir; }

void ModelFileLoader::setLoadDir(const std::string& dir) {
    m_loadDir = dir;
    // For example "models" becomes "models/"; an empty directory stays empty, so file names are
    // then used as given.
    if (!m_loadDir.empty() && m_loadDir.back() != '/') {
        m_loadDir += '/';
    }
}

void ModelFileLoader::setMeshStore(MeshStore* meshStore) { m_meshStore = meshStore; }

void ModelFileLoader::setMaterialStore(MatSys::MaterialStore* materialStore) {
    m_materialStore = materialStore;
}

void ModelFileLoader::setTextureStore(MatSys::TextureStore* textureStore) {
    m_textureStore = textureStore;
}

MeshStore* ModelFileLoader::getMeshStore() const { return m_meshStore; }

MatSys::MaterialStore* ModelFileLoader::getMaterialStore() const { return m_materialStore; }

MatSys::TextureStore* ModelFileLoader::getTextureStore() const { return m_textureStore; }

} // namespace ModelSys
