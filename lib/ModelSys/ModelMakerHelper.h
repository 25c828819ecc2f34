#pragma once

#include "ModelSys/ModelMaker.h"

#include <string>

namespace ModelSys {

// Turns the models of poly model files into blueprints over the meshes the PMF loader made.
class ModelMakerHelper {
public:
    // Appends (modelName, "M.P:x,y,z " for every part P) for the model of the file at path;
    // false when the file cannot be read or the model cannot be made.
    static bool makeBlueprintFromPMF(const std::string& modelName, const std::string& path,
                                     ModelMaker::Blueprint& blueprint);
};

} // namespace ModelSys
