/*
 * Puts the model system behind one object. The material facade, mesh store, loader for all model
 * formats, file manager and model maker are built in that order, each handed pointers to the ones
 * before. Model-making calls go to the maker and then through keep, which stores the result only
 * when the facade owns models. The reporting calls turn a non-empty problem line into a warning.
 * File queries read the file manager's records, and colour and material calls forward to the
 * material facade.
 */
#include "ModelSys/ModelSystemFacade.h"

#include "MatSys/MaterialSystemFacade.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/Model.h"
#include "ModelSys/ModelFileLoaderAll.h"
#include "ModelSys/ModelFileManager.h"
#include "Util/Warning.h"

namespace ModelSys {

struct ModelSystemFacade::Impl {
    Impl(const std::string& modelDir, const std::string& materialsFile,
         Render::I_CreateVertexArray* vertexArrayFactory,
         MatSys::I_ShaderProgramMaker* programMaker)
        : materials(std::make_unique<MatSys::MaterialSystemFacade>(materialsFile, programMaker)) {
        // Two default materials are added before any model file is loaded.
        materials->addMaterial("DEF_COLOR_MAT");
        materials->addMaterial("DEF_TEXTURE_MAT");
        // The order matters: the loader needs both stores, the file manager needs the loader, and
        // the maker needs the file manager.
        meshStore = std::make_unique<MeshStore>(vertexArrayFactory);
        loader = std::make_unique<ModelFileLoaderAll>(
            meshStore.get(), materials->getMaterialStore(), materials->getTextureStore(), modelDir);
        fileManager = std::make_unique<ModelFileManager>(loader.get());
        maker = std::make_unique<ModelMaker>(fileManager.get());
    }

    ~Impl() {
        // Models go first: they point at meshes and materials of the stores below.
        models.clear();
    }

    // Off by default: models then belong to the caller.
    bool ownsModels = false;
    // Declared before the stores, so without the clear in ~Impl these models would be destroyed
    // after the stores they point into.
    std::vector<std::unique_ptr<Model>> models;
    std::unique_ptr<MatSys::MaterialSystemFacade> materials;
    std::unique_ptr<MeshStore> meshStore;
    std::unique_ptr<ModelFileLoaderAll> loader;
    std::unique_ptr<ModelFileManager> fileManager;
    std::unique_ptr<ModelMaker> maker;
};

ModelSystemFacade::ModelSystemFacade(const std::string& modelDir, const std::string& materialsFile,
                                     Render::I_CreateVertexArray* vertexArrayFactory,
                                     MatSys::I_ShaderProgramMaker* programMaker)
    : m_impl(std::make_unique<Impl>(modelDir, materialsFile, vertexArrayFactory, programMaker)) {}

ModelSystemFacade::~ModelSystemFacade() = default;

MatSys::MaterialSystemFacade* ModelSystemFacade::getMaterialFacade() const {
    return m_impl->materials.get();
}

std::string ModelSystemFacade::getModelLoadDir() const {
    return m_impl->loader->getLoadDir();
}

MeshStore* ModelSystemFacade::getMeshStore() const {
    return m_impl->meshStore.get();
}

bool ModelSystemFacade::loadModelFile(const std::string& file, std::string& errorLog) {
    // errorLog is written only on failure; a success leaves it as it was given.
    if (m_impl->fileManager->load(file)) {
        return true;
    }
    // When the manager has no record for the file, errorLog is left as it was given.
    m_impl->fileManager->getErrorLog(file, errorLog);
    return false;
}

bool ModelSystemFacade::getInfo(const std::string& file, std::vector<std::string>& meshNames,
                                std::vector<std::string>& materialNames,
                                std::vector<std::string>& textureNames) const {
    return m_impl->fileManager->getInfo(file, meshNames, materialNames, textureNames);
}

// Each of these three fetches all the name lists and keeps one; false means the file has no
// record.
bool ModelSystemFacade::getMeshNames(const std::string& file, std::vector<std::string>& out) const {
    std::vector<std::string> materialNames, textureNames;
    return getInfo(file, out, materialNames, textureNames);
}

bool ModelSystemFacade::getMaterialNames(const std::string& file,
                                         std::vector<std::string>& out) const {
    std::vector<std::string> meshNames, textureNames;
    return getInfo(file, meshNames, out, textureNames);
}

bool ModelSystemFacade::getTextureNames(const std::string& file,
                                        std::vector<std::string>& out) const {
    std::vector<std::string> meshNames, materialNames;
    return getInfo(file, meshNames, materialNames, out);
}

void ModelSystemFacade::setFacadeOwnsModels(bool owns) {
    // Only models made after this call are affected; models made earlier stay as they were.
    m_impl->ownsModels = owns;
}

Model* ModelSystemFacade::makeViaBlueprint(const ModelMaker::Blueprint& blueprint) {
    // Nothing is reported here: parts with no mesh are left out without a warning.
    return keep(m_impl->maker->create(blueprint));
}

Model* ModelSystemFacade::makeViaSingleMesh(const std::string& name) {
    // The name is passed as the file with an empty model name, so create chooses how to read it
    // from the name's extension.
    return makeAndReport(name, std::string());
}

Model* ModelSystemFacade::makeViaSingleModelTDM(const std::string& name) {
    // The name is passed as the model name with no file, so create makes the part for the mesh of
    // that name, or reports that there is none.
    return makeAndReport(std::string(), name);
}

Model* ModelSystemFacade::makeViaModelFile(const std::string& file, const std::string& modelName) {
    return makeAndReport(file, modelName);
}

Model* ModelSystemFacade::makeViaModelFile(const std::string& file, const std::string& modelName,
                                           std::string& problem) {
    // Reports nothing itself; the caller reads problem.
    return keep(m_impl->maker->create(file, modelName, problem));
}

Model* ModelSystemFacade::makeAndReport(const std::string& file, const std::string& modelName) {
    std::string problem;
    Model* model = makeViaModelFile(file, modelName, problem);
    if (!problem.empty()) {
        // The warning names the model, or the file when no model name was given. "Can't fully"
        // marks a model that was made with defects.
        const std::string what = modelName.empty() ? file : modelName;
        Util::warnOnce(std::string(model ? "Can't fully make model " : "Can't make model ") + what +
                       ": " + problem);
    }
    return model;
}

MatSys::I_Color* ModelSystemFacade::getColor() const {
    return m_impl->materials->getColor();
}

MatSys::I_Color* ModelSystemFacade::getColor(const Util::RGBA& rgba) const {
    return m_impl->materials->getColor(rgba);
}

MatSys::I_Color* ModelSystemFacade::getColor(const std::string& hexText) const {
    return m_impl->materials->getColor(hexText);
}

bool ModelSystemFacade::addMaterial(const std::string& name) const {
    return m_impl->materials->addMaterial(name);
}

MatSys::Material* ModelSystemFacade::getMaterial(const std::string& name) const {
    return m_impl->materials->getMaterial(name);
}

Model* ModelSystemFacade::keep(Model* model) {
    if (model && m_impl->ownsModels) {
        // The facade takes ownership: the model is deleted when Impl is destroyed, so the caller
        // must not delete it.
        m_impl->models.emplace_back(model);
    }
    return model;
}

} // namespace ModelSys
