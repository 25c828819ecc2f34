#include "ModelSys/ModelMaker.h"

#include "CFG/Global.h"
#include "CFG/Info.h"
#include "MathStuff/PointsString.h"
#include "ModelSys/CompositeModel.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/ModelFileManager.h"
#include "ModelSys/ModelMakerHelper.h"
#include "ModelSys/ModelPart.h"
#include "Util/StringUtils.h"

#include <algorithm>
#include <memory>

namespace ModelSys {

namespace {

bool endsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The file name without directory and extension.
std::string baseNameOf(const std::string& file) {
    const auto slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

ModelMaker::ModelMaker(ModelFileManager* fileManager)
    : m_fileManager(fileManager), m_meshStore(nullptr) {}

ModelMaker::ModelMaker(MeshStore* meshStore) : m_fileManager(nullptr), m_meshStore(meshStore) {}

ModelMaker::~ModelMaker() = default;

MeshStore* ModelMaker::getMeshStore() const {
    return m_fileManager ? m_fileManager->getMeshStore() : m_meshStore;
}

ModelFileManager* ModelMaker::getFileManager() const {
    return m_fileManager;
}

bool ModelMaker::loadModelFile(const std::string& file) const {
    return m_fileManager && m_fileManager->load(file);
}

Model* ModelMaker::create(const std::string& name) const {
    return create(name, MathStuff::Vector3<float>(0, 0, 0), nullptr);
}

Model* ModelMaker::create(const std::string& name, const MathStuff::Vector3<float>& offset,
                          MatSys::Material* material) const {
    const MeshStore* meshes = getMeshStore();
    const Mesh* mesh = meshes ? meshes->get(name) : nullptr;
    if (!mesh) {
        return nullptr;
    }
    return new ModelPart(name, mesh, offset, material);
}

Model* ModelMaker::create(const std::string& file, const std::string& modelName) const {
    if (endsWith(file, ".tdm")) {
        return createFromDefinition(file, modelName);
    }
    Model* result = nullptr;
    if (!file.empty() && loadModelFile(file) && endsWith(file, ".pmf")) {
        const MeshStore* meshes = getMeshStore();
        Blueprint blueprint;
        if (meshes && !meshes->exists(modelName) &&
            ModelMakerHelper::makeBlueprintFromPMF(modelName, getLoadDir() + file, blueprint)) {
            result = create(blueprint);
        }
    }
    return result ? result : create(modelName);
}

Model* ModelMaker::create(const Blueprint& blueprint) const {
    if (blueprint.empty()) {
        return nullptr;
    }
    std::vector<std::string> building;
    return makeModel(blueprint, blueprint.front(), MathStuff::Vector3<float>(0, 0, 0), building);
}

void ModelMaker::makeBlueprint(const CFG::Info& store, Blueprint& blueprint,
                               const std::string& name, const std::string& partsText) {
    std::string text = partsText;
    std::replace(text.begin(), text.end(), '\n', ' ');
    blueprint.emplace_back(name, text);
    std::vector<std::string> pieces;
    Util::splitString(text, ",", pieces, false, true);
    for (const std::string& piece : pieces) {
        const bool collected =
            std::any_of(blueprint.begin(), blueprint.end(),
                        [&piece](const auto& entry) { return entry.first == piece; });
        if (!collected) {
            makeBlueprint(store, blueprint, piece, store.get(piece + "_PARTS"));
        }
    }
}

Model* ModelMaker::createFromDefinition(const std::string& file,
                                        const std::string& modelName) const {
    const CFG::Info store(getLoadDir() + file, CFG::getDefaultOverrides());
    const std::string prefix = modelName.empty() ? std::string() : modelName + "_";
    std::vector<std::string> required;
    Util::splitString(store.get(prefix + "REQUIRES"), " ", required, false, true);
    for (const std::string& requiredFile : required) {
        // A failure stays in the file manager's record; the parts it lacks are left out.
        loadModelFile(requiredFile);
    }
    const std::string baseName = modelName.empty() ? baseNameOf(file) : modelName;
    Blueprint blueprint;
    makeBlueprint(store, blueprint, baseName, store.get(prefix + "PARTS"));
    return create(blueprint);
}

Model* ModelMaker::makeModel(const Blueprint& blueprint,
                             const std::pair<std::string, std::string>& entry,
                             const MathStuff::Vector3<float>& offset,
                             std::vector<std::string>& building) const {
    const std::string& name = entry.first;
    if (name.empty()) {
        return nullptr;
    }
    if (entry.second.empty()) {
        return create(name, offset, nullptr);
    }
    // The names of the composites above this one: a part naming one of them would make the
    // tree endless, so it is left out.
    if (std::find(building.begin(), building.end(), name) != building.end()) {
        return nullptr;
    }
    building.push_back(name);
    auto composite = std::make_unique<CompositeModel>(name);
    const MathStuff::PointsString pointReader(0.0f, false);
    std::vector<std::string> parts;
    Util::splitString(entry.second, " ", parts, false, true);
    for (const std::string& part : parts) {
        std::vector<std::string> pieces;
        Util::splitString(part, ":", pieces, false, true);
        if (pieces.empty()) {
            continue;
        }
        MathStuff::Vector3<float> childOffset(0, 0, 0);
        if (pieces.size() == 2) {
            childOffset = pointReader.stringToPoint(pieces[1]);
        }
        const auto found =
            std::find_if(blueprint.begin(), blueprint.end(),
                         [&pieces](const auto& candidate) { return candidate.first == pieces[0]; });
        Model* child = found != blueprint.end()
                           ? makeModel(blueprint, *found, childOffset, building)
                           : makeModel(blueprint, {pieces[0], ""}, childOffset, building);
        if (child) {
            composite->addPart(child);
        }
    }
    building.pop_back();
    return composite.release();
}

std::string ModelMaker::getLoadDir() const {
    return m_fileManager ? m_fileManager->getLoadDir() : std::string();
}

} // namespace ModelSys
