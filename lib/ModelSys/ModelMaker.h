#pragma once

#include "MathStuff/Vector3.h"

#include <string>
#include <utility>
#include <vector>

namespace CFG {
class Info;
}
namespace MatSys {
class Material;
}

namespace ModelSys {

class MeshStore;
class Model;
class ModelFileManager;

// Builds models from the meshes of the mesh store: single parts, model definition files
// (".tdm"), PMF models and blueprints. Neither the file manager nor the mesh store is owned;
// the models made belong to the caller.
class ModelMaker {
public:
    // An ordered list of (model name, parts text): each entry's text names its parts, separated
    // by spaces, each optionally followed by ":" and an offset point.
    using Blueprint = std::vector<std::pair<std::string, std::string>>;

    explicit ModelMaker(ModelFileManager* fileManager);
    // A maker without a file manager can only make models from meshes already stored.
    explicit ModelMaker(MeshStore* meshStore);
    ModelMaker(const ModelMaker&) = delete;
    ModelMaker& operator=(const ModelMaker&) = delete;
    virtual ~ModelMaker();

    virtual MeshStore* getMeshStore() const;
    virtual ModelFileManager* getFileManager() const;
    virtual bool loadModelFile(const std::string& file) const;
    // A part drawing the mesh of that name at no offset, or null when there is no such mesh.
    virtual Model* create(const std::string& name) const;
    virtual Model* create(const std::string& name, const MathStuff::Vector3<float>& offset,
                          MatSys::Material* material) const;
    // From a ".tdm" definition file, from a model of a PMF file, or else from the mesh named
    // modelName.
    virtual Model* create(const std::string& file, const std::string& modelName) const;
    // The same; problem receives, as one line, what went wrong on the way (empty text when
    // nothing did): why no model could be made, or what a model that was made lacks (a file
    // that did not load, a part that names no mesh). Nothing is reported here.
    virtual Model* create(const std::string& file, const std::string& modelName,
                          std::string& problem) const;
    // The model of the blueprint's first entry; null for an empty blueprint.
    virtual Model* create(const Blueprint& blueprint) const;

    // Appends (name, partsText) and then, for every comma-separated piece of the text, the
    // entries of that piece's own "_PARTS" key. A name already collected is not followed
    // again, so keys that name each other cannot recurse for ever.
    static void makeBlueprint(const CFG::Info& store, Blueprint& blueprint, const std::string& name,
                              const std::string& partsText);

private:
    Model* createFromDefinition(const std::string& file, const std::string& modelName,
                                std::string& problem) const;
    // The model of the blueprint's first entry; the names of leaves with no mesh are added to
    // missing.
    Model* create(const Blueprint& blueprint, std::vector<std::string>& missing) const;
    Model* makeModel(const Blueprint& blueprint, const std::pair<std::string, std::string>& entry,
                     const MathStuff::Vector3<float>& offset, std::vector<std::string>& building,
                     std::vector<std::string>& missing) const;
    // Loads the file; false with the loader's messages, as one line, added to problem.
    bool loadModelFile(const std::string& file, std::string& problem) const;
    // Why there is no model modelName when its file (if any) loaded.
    std::string whyNoModel(const std::string& file, const std::string& modelName) const;
    std::string getLoadDir() const;

    ModelFileManager* m_fileManager;
    MeshStore* m_meshStore;
};

} // namespace ModelSys
