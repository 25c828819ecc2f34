/*
 * Builds model trees from stored meshes. Requests naming a file go through create(file, modelName,
 * problem). ".tdm" files are read as configuration and turned into a blueprint, and PMF models
 * become a blueprint over their parts' meshes. Anything else falls back to the mesh named
 * modelName. makeModel expands a blueprint recursively into CompositeModel nodes with ModelPart
 * leaves and collects the leaves that have no mesh. Each defect met on the way is appended to one
 * report line through addProblem, and whyNoModel adds the reason when nothing could be made.
 */
#include "ModelSys/ModelMaker.h"

#include "CFG/FileProblem.h"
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
#include <filesystem>
#include <memory>

namespace ModelSys {

namespace {

// Adds one more defect to a one-line report.
void addProblem(std::string& problem, const std::string& more) {
    // The separator goes only between entries: adding "a" to "" gives "a", then adding "b" gives
    // "a; b".
    problem += (problem.empty() ? "" : "; ") + more;
}

// A log of lines as one line.
std::string oneLine(const std::string& log) {
    std::vector<std::string> lines;
    Util::splitString(log, "\n", lines, false, true);
    // Lines keep their first order and repeats are dropped, so "x\ny\nx" gives "x; y".
    std::string out;
    std::vector<std::string> said;
    for (const std::string& line : lines) {
        // Parts sharing one broken material each log the same line.
        if (std::find(said.begin(), said.end(), line) == said.end()) {
            said.push_back(line);
            addProblem(out, line);
        }
    }
    return out;
}

// The file name without directory and extension.
std::string baseNameOf(const std::string& file) {
    // For example "dir/tank.tdm" gives "tank".
    return std::filesystem::path(file).stem().string();
}

} // namespace

ModelMaker::ModelMaker(ModelFileManager* fileManager)
    : m_fileManager(fileManager), m_meshStore(nullptr) {}

ModelMaker::ModelMaker(MeshStore* meshStore) : m_fileManager(nullptr), m_meshStore(meshStore) {}

ModelMaker::~ModelMaker() = default;

MeshStore* ModelMaker::getMeshStore() const {
    // The file manager's store wins; m_meshStore is read only when the maker was built without a
    // manager.
    return m_fileManager ? m_fileManager->getMeshStore() : m_meshStore;
}

ModelFileManager* ModelMaker::getFileManager() const {
    return m_fileManager;
}

bool ModelMaker::loadModelFile(const std::string& file) const {
    // Without a file manager nothing can be loaded and the result is false.
    return m_fileManager && m_fileManager->load(file);
}

Model* ModelMaker::create(const std::string& name) const {
    return create(name, MathStuff::Vector3<float>(0, 0, 0), nullptr);
}

Model* ModelMaker::create(const std::string& name, const MathStuff::Vector3<float>& offset,
                          MatSys::Material* material) const {
    const MeshStore* meshes = getMeshStore();
    // With no mesh store, or no mesh of that name, no part is made.
    const Mesh* mesh = meshes ? meshes->get(name) : nullptr;
    if (!mesh) {
        return nullptr;
    }
    // The part keeps the mesh pointer, so the mesh store must outlive the model.
    return new ModelPart(name, mesh, offset, material);
}

Model* ModelMaker::create(const std::string& file, const std::string& modelName) const {
    std::string problem;
    return create(file, modelName, problem);
}

Model* ModelMaker::create(const std::string& file, const std::string& modelName,
                          std::string& problem) const {
    // Cleared first, so that afterwards problem holds only this call's defects.
    problem.clear();
    // Definition files do not go through the file manager; the files a definition requires are
    // loaded inside createFromDefinition.
    if (file.ends_with(".tdm")) {
        Model* model = createFromDefinition(file, modelName, problem);
        // A null model with no recorded reason still gets a line, so a failed definition never
        // leaves problem empty.
        if (!model && problem.empty()) {
            problem = getLoadDir() + file + " names no model";
        }
        return model;
    }
    Model* result = nullptr;
    // An empty file name skips loading. A failed load has already added the loader's messages to
    // problem.
    const bool loaded = !file.empty() && loadModelFile(file, problem);
    if (loaded && file.ends_with(".pmf")) {
        const MeshStore* meshes = getMeshStore();
        Blueprint blueprint;
        // A stored mesh named modelName is preferred over the PMF model's parts. The blueprint is
        // built only when no such mesh exists; otherwise the fallback below makes the single part.
        if (meshes && !meshes->exists(modelName) &&
            ModelMakerHelper::makeBlueprintFromPMF(modelName, getLoadDir() + file, blueprint)) {
            std::vector<std::string> missing;
            result = create(blueprint, missing);
            // A model is made even when some parts have no mesh, so those parts are reported while
            // the model is still returned.
            if (result && !missing.empty()) {
                addProblem(problem, "model " + modelName + " of " + getLoadDir() + file +
                                        " lacks the parts " + Util::join(missing) +
                                        ", which have no triangles");
            }
        }
    }
    // Also reached for files that are not PMF and for PMF models whose blueprint failed: the mesh
    // named modelName is tried directly.
    if (!result) {
        result = create(modelName);
    }
    // A failed load has already explained itself, so whyNoModel is asked only when the file loaded
    // or no file was given.
    if (!result && (loaded || file.empty())) {
        addProblem(problem, whyNoModel(file, modelName));
    }
    return result;
}

Model* ModelMaker::create(const Blueprint& blueprint) const {
    std::vector<std::string> missing;
    return create(blueprint, missing);
}

Model* ModelMaker::create(const Blueprint& blueprint, std::vector<std::string>& missing) const {
    // Otherwise the first entry is the root; for example [("car", "body wheel:1,0,0"), ...] gives
    // the car composite.
    if (blueprint.empty()) {
        return nullptr;
    }
    // Holds the composites being expanded at the moment, so makeModel can cut cycles.
    std::vector<std::string> building;
    return makeModel(blueprint, blueprint.front(), MathStuff::Vector3<float>(0, 0, 0), building,
                     missing);
}

void ModelMaker::makeBlueprint(const CFG::Info& store, Blueprint& blueprint,
                               const std::string& name, const std::string& partsText) {
    std::string text = partsText;
    // Newlines become spaces, so a key value spread over several lines reads as one parts list.
    std::replace(text.begin(), text.end(), '\n', ' ');
    // The entry is appended before its pieces are followed, so a piece naming this entry is
    // already collected and stops the recursion.
    blueprint.emplace_back(name, text);
    std::vector<std::string> pieces;
    Util::splitString(text, ",", pieces, false, true);
    for (const std::string& piece : pieces) {
        const bool collected =
            std::any_of(blueprint.begin(), blueprint.end(),
                        [&piece](const auto& entry) { return entry.first == piece; });
        if (!collected) {
            // An entry whose text comes back empty is made a leaf by makeModel.
            makeBlueprint(store, blueprint, piece, store.get(piece + "_PARTS"));
        }
    }
}

Model* ModelMaker::createFromDefinition(const std::string& file, const std::string& modelName,
                                        std::string& problem) const {
    const std::string path = getLoadDir() + file;
    CFG::Info store(CFG::getDefaultOverrides());
    const bool read = store.addConfig(path);
    // An unreadable file leaves an empty store and a report, but the steps below still run, so a
    // stored mesh named like the file can still become the model.
    if (!read) {
        store.reset();
        addProblem(problem, "can't read " + path + ": " + CFG::fileProblem(path));
    }
    // With a model name, keys are looked up with its prefix: for "tank", "tank_REQUIRES" and
    // "tank_PARTS"; without one, plain "REQUIRES" and "PARTS".
    const std::string prefix = modelName.empty() ? std::string() : modelName + "_";
    std::vector<std::string> required;
    Util::splitString(store.get(prefix + "REQUIRES"), " ", required, false, true);
    for (const std::string& requiredFile : required) {
        // The parts a failed file would have given are left out.
        loadModelFile(requiredFile, problem);
    }
    // Without a model name the root is named after the file: "tank.tdm" gives "tank". An empty
    // PARTS value makes that root a single leaf for the mesh of that name.
    const std::string baseName = modelName.empty() ? baseNameOf(file) : modelName;
    const std::string parts = store.get(prefix + "PARTS");
    Blueprint blueprint;
    makeBlueprint(store, blueprint, baseName, parts);
    std::vector<std::string> missing;
    Model* model = create(blueprint, missing);
    // An unreadable file is reason enough for whatever is missing.
    if (read && !missing.empty()) {
        // With an empty PARTS value the missing leaf is the root itself, hence the message about
        // the absent key.
        addProblem(problem,
                   parts.empty()
                       ? path + " has no " + prefix + "PARTS key and there is no mesh " + baseName
                       : path + " names parts with no mesh: " + Util::join(missing));
    }
    return model;
}

bool ModelMaker::loadModelFile(const std::string& file, std::string& problem) const {
    // Unlike the public overload, this one records why nothing was loaded.
    if (!m_fileManager) {
        addProblem(problem, "there is no file manager to load " + file);
        return false;
    }
    if (m_fileManager->load(file)) {
        return true;
    }
    std::string log;
    // log stays empty when the manager holds no record for the file.
    m_fileManager->getErrorLog(file, log);
    log = oneLine(log);
    const std::string path = getLoadDir() + file;
    // Most of the loaders' messages name no file.
    addProblem(problem, log.find(path) == std::string::npos ? path + ": " + log : log);
    return false;
}

std::string ModelMaker::whyNoModel(const std::string& file, const std::string& modelName) const {
    if (modelName.empty()) {
        // Without a model name nothing could be looked up, so the message only names the missing
        // input.
        return file.empty() ? "neither a model file nor a model name is given"
                            : "no model name is given for " + getLoadDir() + file;
    }
    if (file.ends_with(".pmf")) {
        // The file is read again as configuration to tell a model the file does not list from one
        // whose parts all lack triangles.
        const std::string path = getLoadDir() + file;
        const CFG::Info info(path, CFG::getDefaultOverrides());
        std::vector<std::string> models;
        Util::splitString(info.get("MODELS_LIST"), " ", models, false, true);
        if (models.empty()) {
            // An empty list is treated as one model named after the file: "tank.pmf" holds "tank".
            models.push_back(baseNameOf(file));
        }
        if (std::find(models.begin(), models.end(), modelName) == models.end()) {
            return path + " has no model " + modelName + " (it has " + Util::join(models) + ")";
        }
        return "model " + modelName + " of " + path + " has no parts with triangles";
    }
    std::vector<std::string> meshNames, materialNames, textureNames;
    // For other files, the manager's record lists the meshes the file did give, so the message
    // shows the names that exist.
    if (!file.empty() && m_fileManager &&
        m_fileManager->getInfo(file, meshNames, materialNames, textureNames)) {
        return "there is no mesh " + modelName + " (" + getLoadDir() + file + " has " +
               (meshNames.empty() ? std::string("none") : Util::join(meshNames)) + ")";
    }
    return "there is no mesh " + modelName;
}

Model* ModelMaker::makeModel(const Blueprint& blueprint,
                             const std::pair<std::string, std::string>& entry,
                             const MathStuff::Vector3<float>& offset,
                             std::vector<std::string>& building,
                             std::vector<std::string>& missing) const {
    const std::string& name = entry.first;
    // An empty name yields nothing and is not counted as missing.
    if (name.empty()) {
        return nullptr;
    }
    // Empty parts text marks a leaf: a part for the mesh of that name, at the offset handed down
    // by the parent.
    if (entry.second.empty()) {
        Model* leaf = create(name, offset, nullptr);
        if (!leaf) {
            missing.push_back(name);
        }
        return leaf;
    }
    // The names of the composites above this one: a part naming one of them would make the
    // tree endless, so it is left out.
    if (std::find(building.begin(), building.end(), name) != building.end()) {
        return nullptr;
    }
    // Pushed before the children are made and popped after them, so building holds just the path
    // from the root to here.
    building.push_back(name);
    // Held by a unique_ptr until the loop ends, then released to the caller.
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
        // Only "name:offset" sets an offset; a bare name, or one with more colons, keeps (0,0,0).
        // For example "wheel:1,0,-2" gives the pieces "wheel" and "1,0,-2".
        if (pieces.size() == 2) {
            childOffset = pointReader.stringToPoint(pieces[1]);
        }
        const auto found =
            std::find_if(blueprint.begin(), blueprint.end(),
                         [&pieces](const auto& candidate) { return candidate.first == pieces[0]; });
        // A name with its own blueprint entry is expanded with that entry's text; any other name
        // is made as a leaf through a temporary entry with empty text.
        Model* child = found != blueprint.end()
                           ? makeModel(blueprint, *found, childOffset, building, missing)
                           : makeModel(blueprint, {pieces[0], ""}, childOffset, building, missing);
        // Children that could not be made are skipped, so a composite can end up with fewer parts,
        // or none.
        if (child) {
            composite->addPart(child);
        }
    }
    building.pop_back();
    // A composite with no parts is still returned, not null.
    return composite.release();
}

std::string ModelMaker::getLoadDir() const {
    return m_fileManager ? m_fileManager->getLoadDir() : std::string();
}

} // namespace ModelSys
