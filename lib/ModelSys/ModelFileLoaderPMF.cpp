/*
 * Reads a PMF file into poly models and gives each model one vertex array holding all its parts'
 * points, with one mesh per part over its own slice of that array. collectParts gathers the points
 * and checks the texture counts, and vertexData interleaves them. load uploads the data, then
 * walks the parts in the same order to give each mesh its offset and material. The models are
 * owned here and freed when load returns.
 */
#include "ModelSys/ModelFileLoaderPMF.h"

#include "CFG/FileProblem.h"
#include "MatSys/MaterialStore.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/PolyModelFile.h"
#include "Render/I_VertexArray.h"
#include "Util/ConversionError.h"
#include "Util/StringUtils.h"

#include <climits>
#include <memory>

namespace ModelSys {

namespace {

using Points = std::vector<MathStuff::Vector3<float>>;

// What one part of a model puts into the model's vertex array.
struct PartData {
    // Points into the model, which load keeps alive until it returns, as does texCoords.
    const PolyModel::Part* part;
    std::string meshName;
    Points points;
    const Points* texCoords; // null when the part gives none
};

std::string withoutEnding(const std::string& name, const std::string& ending) {
    // With the ending ".mat", "wall.mat" gives "wall". An empty ending, or a name that does not
    // end in it, is returned whole.
    if (!ending.empty() && name.size() >= ending.size() &&
        name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
        return name.substr(0, name.size() - ending.size());
    }
    return name;
}

// Collects the parts' points; false (with the message in errorLog) when a part's texture
// coordinates do not match its points.
bool collectParts(const PolyModel& model, const MeshStore& meshes, std::vector<PartData>& parts,
                  long long& totalPoints, long long& totalTexCoords, std::string& errorLog) {
    totalPoints = 0;
    totalTexCoords = 0;
    for (const PolyModel::Part* part : model.getParts()) {
        PartData data{part, model.getName() + "." + Util::trim(part->getName()), {}, nullptr};
        // A mesh of that name stays as it is; the part then adds nothing to this array.
        if (!meshes.exists(data.meshName)) {
            part->getPoints(data.points);
            if (!part->getTexCoords().empty()) {
                data.texCoords = &part->getTexCoords();
            }
        }
        const auto points = static_cast<long long>(data.points.size());
        const auto texCoords =
            data.texCoords ? static_cast<long long>(data.texCoords->size()) : 0LL;
        totalPoints += points;
        totalTexCoords += texCoords;
        // Both the part's own count and the running totals must match. So once a part with points
        // but no texture coordinates has been counted, every later part with coordinates fails: 6
        // plain points, then 9 points with 9 coordinates, give totals of 15 and 9.
        if (data.texCoords && (texCoords != points || totalTexCoords != totalPoints)) {
            errorLog += "PMF: Wrong number of texCoords for part " + part->getName() +
                        " tex=" + std::to_string(texCoords) + " pnts=" + std::to_string(points) +
                        " totalTex=" + std::to_string(totalTexCoords) +
                        " totalPnts=" + std::to_string(totalPoints);
            return false;
        }
        // Parts that are skipped are still kept, with no points, so the list stays in the model's
        // order.
        parts.push_back(std::move(data));
    }
    return true;
}

// Interleaves position and, with texture coordinates, (u, v). A part without texture
// coordinates in a textured model gets (0, 0) for its vertices.
std::vector<float> vertexData(const std::vector<PartData>& parts, long long totalPoints,
                              bool textured) {
    std::vector<float> data;
    data.reserve(static_cast<std::size_t>(totalPoints) * (textured ? 5 : 3));
    for (const PartData& part : parts) {
        for (std::size_t i = 0; i < part.points.size(); ++i) {
            const MathStuff::Vector3<float>& p = part.points[i];
            data.insert(data.end(), {p.x, p.y, p.z});
            if (textured) {
                const bool own = part.texCoords && i < part.texCoords->size();
                data.push_back(own ? (*part.texCoords)[i].x : 0.0f);
                data.push_back(own ? (*part.texCoords)[i].y : 0.0f);
            }
        }
    }
    return data;
}

} // namespace

ModelFileLoaderPMF::ModelFileLoaderPMF(MeshStore* meshStore, MatSys::MaterialStore* materialStore,
                                       MatSys::TextureStore* textureStore,
                                       const std::string& loadDir)
    : ModelFileLoader(meshStore, materialStore, textureStore, loadDir) {}

ModelFileLoaderPMF::~ModelFileLoaderPMF() = default;

bool ModelFileLoaderPMF::load(const std::string& file, std::vector<std::string>& meshNames,
                              std::vector<std::string>& materialNames, std::vector<std::string>&,
                              std::string& errorLog) {
    MeshStore* meshes = getMeshStore();
    if (!meshes) {
        errorLog += "PMF: No mesh store to load " + file + " into\n";
        return false;
    }
    const std::string path = getLoadDir() + file;
    std::vector<std::unique_ptr<PolyModel>> models;
    {
        std::vector<PolyModel*> made;
        try {
            PolyModelFile pmf(path);
            if (!pmf.isLoaded()) {
                errorLog += "PMF: Failed to read " + path + ": " + CFG::fileProblem(path) + "\n";
                return false;
            }
            // Models come out as raw pointers and are handed to unique_ptrs only after the try, so
            // the catch must delete whatever made already holds.
            pmf.makeModels(made);
        } catch (const Util::ConversionError& error) {
            for (PolyModel* model : made) {
                delete model;
            }
            errorLog += "PMF: " + std::string(error.what()) + " in " + path + "\n";
            return false;
        }
        for (PolyModel* model : made) {
            models.emplace_back(model);
        }
    }

    MatSys::MaterialStore* materials = getMaterialStore();
    // Without a material store the ending is empty, so withoutEnding leaves names whole; a part
    // naming a material then fails below anyway.
    const std::string matdefExt = materials ? materials->getMatdefExt() : std::string();
    bool result = true;
    for (const auto& model : models) {
        std::vector<PartData> parts;
        long long totalPoints = 0, totalTexCoords = 0;
        if (!collectParts(*model, *meshes, parts, totalPoints, totalTexCoords, errorLog)) {
            return false;
        }
        // A model whose parts all exist already, or have no points, gets no array.
        if (totalPoints == 0) {
            continue;
        }
        const bool textured = totalTexCoords > 0;
        // Four bytes per float and five floats per point when any part is textured: 15 points give
        // 300 bytes, or 180 untextured.
        const long long bytes = totalPoints * (textured ? 5 : 3) * 4;
        // From here on the array is kept by the mesh store, even if no mesh is ever added over it.
        Render::I_VertexArray* array =
            bytes <= INT_MAX ? meshes->createVertexArray(static_cast<int>(bytes), true) : nullptr;
        if (!array) {
            errorLog += "PMF: Failed to create VertexArray for " + model->getName() +
                        " size: " + std::to_string(bytes) + "\n";
            return false;
        }
        array->defineVertexInfo(3, Render::I_VertexArray::DT_FLOAT);
        if (textured) {
            array->defineTextureInfo(2, Render::I_VertexArray::DT_FLOAT);
        }
        const std::vector<float> data = vertexData(parts, totalPoints, textured);
        array->beginUsing();
        array->putData(data.data(), static_cast<int>(bytes), 0);
        array->endUsing();

        // first walks the array in the order vertexData wrote it. For example parts of 6, 0 and 9
        // points give a mesh at 0 for 6 points and a mesh at 6 for 9 points.
        int first = 0;
        for (const PartData& part : parts) {
            MatSys::Material* material = nullptr;
            const std::string& materialName = part.part->getMaterial();
            // A part without a material name gets a mesh with a null material.
            if (!materialName.empty()) {
                material = materials ? materials->get(materialName, true) : nullptr;
                if (material) {
                    // The reported name drops the getMatdefExt() ending, while the store lookup
                    // used the full name.
                    materialNames.push_back(withoutEnding(materialName, matdefExt));
                } else {
                    errorLog +=
                        "PMF: Failed to create MATDEF material from: " + materialName + "\n";
                    // A failure stops mesh adding for the rest of this model, but its remaining
                    // parts still report their material errors; the model loop ends after this
                    // model.
                    result = false;
                }
            }
            const int count = static_cast<int>(part.points.size());
            if (result && count > 0) {
                auto mesh = std::make_unique<Mesh>(array, first, count, material);
                if (meshes->add(part.meshName, mesh.get()) == mesh.get()) {
                    mesh.release();
                    meshNames.push_back(part.meshName);
                } else {
                    errorLog += "PMF: Failed to add new Mesh:" + part.meshName + "\n";
                    result = false;
                }
            }
            // Advanced for every part, whether its mesh was added or not, so later parts keep
            // their place in the array.
            first += count;
        }
        if (!result) {
            break;
        }
    }
    // Meshes added before a failure stay in the store and in meshNames.
    return result;
}

} // namespace ModelSys
