/*
 * Caches one load result per model file. load asks the loader only the first time a key is seen
 * and stores a ModelFileInfo holding success, error log and the mesh, material and texture names.
 * isLoaded, getErrorLog and getInfo read that record back. Keys drop the directory, so two paths
 * ending in the same file name share one record. The store getters forward to the loader and give
 * empty text or null when there is none.
 */
#include "ModelSys/ModelFileManager.h"

#include "ModelSys/ModelFileLoader.h"

#include <filesystem>

namespace ModelSys {

ModelFileManager::ModelFileManager(ModelFileLoader* loader)
    : m_loader(loader), m_files("ModelFileManager") {}

ModelFileManager::~ModelFileManager() = default;

std::string ModelFileManager::getLoadDir() const {
    return m_loader ? m_loader->getLoadDir() : std::string();
}

MeshStore* ModelFileManager::getMeshStore() const {
    return m_loader ? m_loader->getMeshStore() : nullptr;
}

MatSys::MaterialStore* ModelFileManager::getMaterialStore() const {
    return m_loader ? m_loader->getMaterialStore() : nullptr;
}

MatSys::TextureStore* ModelFileManager::getTextureStore() const {
    return m_loader ? m_loader->getTextureStore() : nullptr;
}

bool ModelFileManager::load(const std::string& file) {
    const std::string key = keyOf(file);
    // A record exists after any earlier attempt, failed or not, so a file that failed keeps
    // returning false without being loaded again.
    if (const ModelFileInfo* info = m_files.get(key)) {
        return info->isLoaded();
    }
    // Without a loader nothing is recorded, so isLoaded, getErrorLog and getInfo then find no
    // record for the file.
    if (!m_loader) {
        return false;
    }
    std::vector<std::string> meshNames, materialNames, textureNames;
    std::string errorLog;
    const bool loaded = m_loader->load(file, meshNames, materialNames, textureNames, errorLog);
    // The record is stored even when loading failed, so getErrorLog can still hand out the
    // loader's messages.
    m_files.add(key, new ModelFileInfo(loaded, std::move(errorLog), std::move(meshNames),
                                       std::move(materialNames), std::move(textureNames)));
    return loaded;
}

bool ModelFileManager::isLoaded(const std::string& file) const {
    const ModelFileInfo* info = m_files.get(keyOf(file));
    return info && info->isLoaded();
}

bool ModelFileManager::getErrorLog(const std::string& file, std::string& errorLog) const {
    const ModelFileInfo* info = m_files.get(keyOf(file));
    if (!info) {
        return false;
    }
    errorLog = info->getErrorLog();
    return true;
}

bool ModelFileManager::getInfo(const std::string& file, std::vector<std::string>& meshNames,
                               std::vector<std::string>& materialNames,
                               std::vector<std::string>& textureNames) const {
    const ModelFileInfo* info = m_files.get(keyOf(file));
    if (!info) {
        return false;
    }
    meshNames = info->getMeshNames();
    materialNames = info->getMaterialNames();
    textureNames = info->getTextureNames();
    return true;
}

// For example "models/a/tank.pmf" and "tank.pmf" both give the key "tank.pmf".
std::string ModelFileManager::keyOf(const std::string& file) {
    return std::filesystem::path(file).filename().string();
}

} // namespace ModelSys
