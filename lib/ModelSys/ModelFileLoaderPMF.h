#pragma once

#include "ModelSys/ModelFileLoader.h"

namespace ModelSys {

// Loads poly model files (".pmf"): one vertex array per model, one mesh per part, named
// model + "." + part, and the materials the parts name.
class ModelFileLoaderPMF : public ModelFileLoader {
public:
    ModelFileLoaderPMF(MeshStore* meshStore, MatSys::MaterialStore* materialStore,
                       MatSys::TextureStore* textureStore, const std::string& loadDir);
    ~ModelFileLoaderPMF() override;

    // The file is outside input: whatever it holds, a bad file gives false and a message in
    // errorLog. textureNames is left as it is.
    bool load(const std::string& file, std::vector<std::string>& meshNames,
              std::vector<std::string>& materialNames, std::vector<std::string>& textureNames,
              std::string& errorLog) override;
};

} // namespace ModelSys
