#pragma once

#include "ModelSys/ModelMaker.h"

#include <memory>
#include <string>
#include <vector>

namespace Render {
class I_CreateVertexArray;
}
namespace Util {
class RGBA;
}
namespace MatSys {
class I_Color;
class I_ShaderProgramMaker;
class Material;
class MaterialSystemFacade;
} // namespace MatSys

namespace ModelSys {

class MeshStore;
class Model;

// Builds and owns the whole model system, the material system included: the mesh store, the
// file loaders, the file manager and the model maker.
class ModelSystemFacade {
public:
    // Makes the materials "DEF_COLOR_MAT" and "DEF_TEXTURE_MAT" at once, since the loaders
    // fall back on them. The vertex-array factory is not owned; the program maker (may be
    // null) goes to the material facade, which owns it.
    ModelSystemFacade(const std::string& modelDir, const std::string& materialsFile,
                      Render::I_CreateVertexArray* vertexArrayFactory,
                      MatSys::I_ShaderProgramMaker* programMaker);
    ModelSystemFacade(const ModelSystemFacade&) = delete;
    ModelSystemFacade& operator=(const ModelSystemFacade&) = delete;
    virtual ~ModelSystemFacade();

    virtual MatSys::MaterialSystemFacade* getMaterialFacade() const;
    virtual std::string getModelLoadDir() const;
    virtual MeshStore* getMeshStore() const;
    // Loads the file once; on failure errorLog receives the loader's messages.
    virtual bool loadModelFile(const std::string& file, std::string& errorLog);
    // The names recorded for a file loaded before; false when it has no record.
    virtual bool getInfo(const std::string& file, std::vector<std::string>& meshNames,
                         std::vector<std::string>& materialNames,
                         std::vector<std::string>& textureNames) const;
    virtual bool getMeshNames(const std::string& file, std::vector<std::string>& out) const;
    virtual bool getMaterialNames(const std::string& file, std::vector<std::string>& out) const;
    virtual bool getTextureNames(const std::string& file, std::vector<std::string>& out) const;
    // When set, the models made from then on are deleted with the facade.
    virtual void setFacadeOwnsModels(bool owns);
    virtual Model* makeViaBlueprint(const ModelMaker::Blueprint& blueprint);
    // The model maker's create(name, "").
    virtual Model* makeViaSingleMesh(const std::string& name);
    // The model maker's create("", name).
    virtual Model* makeViaSingleModelTDM(const std::string& name);
    virtual Model* makeViaModelFile(const std::string& file, const std::string& modelName);
    // The same; problem receives what went wrong (the model maker's report, empty when nothing
    // did), for a caller that reports it itself. The forms without it warn once with it.
    virtual Model* makeViaModelFile(const std::string& file, const std::string& modelName,
                                    std::string& problem);
    // New colours, owned by the caller.
    virtual MatSys::I_Color* getColor() const;
    virtual MatSys::I_Color* getColor(const Util::RGBA& rgba) const;
    virtual MatSys::I_Color* getColor(const std::string& hexText) const;
    virtual bool addMaterial(const std::string& name) const;
    virtual MatSys::Material* getMaterial(const std::string& name) const;

    struct Impl;

private:
    Model* keep(Model* model);
    // Makes the model and warns once with what went wrong, if anything did.
    Model* makeAndReport(const std::string& file, const std::string& modelName);

    std::unique_ptr<Impl> m_impl;
};

} // namespace ModelSys
