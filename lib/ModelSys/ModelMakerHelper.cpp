/*
 * Builds a one-entry blueprint for a model of a poly model file. It reads the file, makes the
 * model and writes each part as "model.part:x,y,z". These names follow the meshes the PMF loader
 * stores, model + "." + part, so ModelMaker can look the parts up in the mesh store.
 */
#include "ModelSys/ModelMakerHelper.h"

#include "ModelSys/PolyModelFile.h"
#include "Util/ConversionError.h"
#include "Util/StringUtils.h"

#include <charconv>
#include <memory>

namespace ModelSys {

namespace {

// Fixed notation, shortest text that reads back to the same float: the point reader of the
// blueprint takes no exponents for granted.
std::string decimal(float value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    // When to_chars fails, the coordinate is written as "0".
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}

} // namespace

bool ModelMakerHelper::makeBlueprintFromPMF(const std::string& modelName, const std::string& path,
                                            ModelMaker::Blueprint& blueprint) {
    std::unique_ptr<PolyModel> model;
    try {
        PolyModelFile file(path);
        if (!file.isLoaded()) {
            return false;
        }
        model.reset(file.makeModel(modelName));
    } catch (const Util::ConversionError&) {
        return false;
    }
    if (!model) {
        return false;
    }
    std::string text;
    for (const PolyModel::Part* part : model->getParts()) {
        const MathStuff::Vector3<float>& offset = part->getOffset();
        // Part names are trimmed and each item ends with a space. For example, part " body " of
        // "tank" at (1,0,2.5) gives "tank.body:1,0,2.5 ".
        text += modelName + "." + Util::trim(part->getName()) + ":" + decimal(offset.x) + "," +
                decimal(offset.y) + "," + decimal(offset.z) + " ";
    }
    blueprint.emplace_back(modelName, text);
    return true;
}

} // namespace ModelSys
