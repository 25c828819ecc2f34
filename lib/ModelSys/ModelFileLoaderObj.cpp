/*
 * Reads a Wavefront OBJ file through the GLM reader and turns each group that has triangles into
 * its own vertex array and mesh in the mesh store. For each group, load names the mesh, uploads
 * its vertices, finds or makes its material and stores the mesh. The Impl maps an OBJ material
 * onto the material system, reusing a store material by name and otherwise copying one of two
 * default materials. Impl keeps its own store pointers, which is why the material and texture
 * setters forward to it.
 */
#include "ModelSys/ModelFileLoaderObj.h"

#include "MatSys/I_Texture.h"
#include "MatSys/Material.h"
#include "MatSys/MaterialStore.h"
#include "MatSys/ShaderParams.h"
#include "MatSys/TextureStore.h"
#include "ModelSys/GLMReader.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStore.h"
#include "Render/I_VertexArray.h"
#include "Util/StrToNum.h"
#include "Util/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

namespace ModelSys {

namespace {

// The kinds of OBJ material, as getMaterialNameAndType returns them as ints.
enum MaterialKind { MK_NONE = 0, MK_MATDEF = 1, MK_TEXTURE = 2, MK_COLOR = 3 };

// Names of the default materials copied for textured and for colored groups; copyOf only looks
// these up.
const std::string TEXTURE_MAT = "DEF_TEXTURE_MAT";
const std::string COLOR_MAT = "DEF_COLOR_MAT";

// Clamped below as well: a negative or NaN value would not fit a byte.
unsigned int colorByte(float value) {
    // For example 0.5 gives 127 after truncation and 1.7 gives 255. Both -0.2 and NaN give 0,
    // because the comparison with zero fails for each.
    const float limited = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    return static_cast<unsigned int>(limited * 255.0f);
}

// What a group name is trimmed of: every C locale space, more than configuration text's.
constexpr const char* GROUP_NAME_SPACE = " \t\r\n\v\f";

// The file name without folder and extension.
std::string baseName(const std::string& file) {
    // Only '/' counts as a separator, and only the last dot is cut: "dir/a.b.obj" gives "a.b", and
    // "dir/model" gives "model".
    const std::size_t slash = file.rfind('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        name.erase(dot);
    }
    return name;
}

struct ModelDeleter {
    void operator()(_GLMmodel* model) const { glmDelete(model); }
};

// The mesh names' stem: the file's base name with the "_REV" and "_SCALE_<factor>" endings cut
// off, each applied to the model on the way.
std::string applyNameSuffixes(const std::string& file, _GLMmodel& model) {
    std::string name = baseName(file);
    // _REV is checked first, so it must be the last ending. For example "ship_SCALE_2_REV.obj"
    // reverses the winding and leaves "ship_SCALE_2", which is then scaled by 2 and gives "ship".
    if (name.ends_with("_REV")) {
        glmReverseWinding(&model);
        name.erase(name.size() - 4);
    }
    const std::size_t scaleAt = name.find("_SCALE_");
    if (scaleAt != std::string::npos) {
        // 7 is the length of "_SCALE_". from_chars reads the longest number at that point and
        // ignores what follows, and the erase below drops that rest too.
        const char* digits = name.data() + scaleAt + 7;
        float factor = 0.0f;
        if (std::from_chars(digits, name.data() + name.size(), factor).ec != std::errc()) {
            factor = 0.0f;
        }
        // A zero or unreadable factor leaves the model unscaled and the ending in place, so the
        // mesh names keep "_SCALE_...".
        if (factor != 0.0f) {
            glmScale(&model, factor);
            name.erase(scaleAt);
        }
    }
    return name;
}

// The group's part of its mesh name, with no spaces.
std::string groupName(const _GLMgroup& group) {
    // Inner spaces become underscores, so " hull top " gives "hull_top". Two groups that come out
    // the same share one mesh name, and load skips the later one.
    std::string name = Util::trim(group.name, GROUP_NAME_SPACE);
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// The group's triangles as one vertex after the other: the position, then with textured the
// texture coordinates (zero where a corner has none).
void packVertices(const _GLMmodel& model, const _GLMgroup& group, bool textured,
                  std::vector<float>& data) {
    data.clear();
    // Five floats per vertex with texture coordinates and three without; reserving once keeps the
    // inserts from reallocating.
    data.reserve(group.triangles.size() * 3 * (textured ? 5 : 3));
    for (const int index : group.triangles) {
        const _GLMtriangle& triangle = model.triangles[static_cast<std::size_t>(index)];
        for (int corner = 0; corner < 3; ++corner) {
            const float* position = &model.vertices[3 * triangle.vindices[corner]];
            data.insert(data.end(), position, position + 3);
            if (textured) {
                const int t = triangle.tindices[corner];
                // Texture indices are counted from one here, so 0, negative indices and any past
                // numtexcoords give (0, 0) instead of a read outside the list.
                if (t >= 1 && t <= model.numtexcoords) {
                    const float* uv = &model.texcoords[2 * t];
                    data.insert(data.end(), uv, uv + 2);
                } else {
                    data.insert(data.end(), {0.0f, 0.0f});
                }
            }
        }
    }
}

// A vertex array of the store filled with the group's triangles, or null with the reason in
// errorLog. data is scratch space, kept between groups.
Render::I_VertexArray* uploadGroup(MeshStore& meshStore, const _GLMmodel& model,
                                   const _GLMgroup& group, const std::string& meshName,
                                   std::vector<float>& data, std::string& errorLog) {
    // Texturing is decided per model, not per group, so every group of a file with any texture
    // coordinates gets the five-float layout.
    const bool textured = model.numtexcoords > 0;
    const long long vertices = static_cast<long long>(group.triangles.size()) * 3;
    // Four bytes per float: 10 triangles give 30 vertices, which is 600 bytes textured or 360
    // without. long long keeps the product from overflowing before the INT_MAX check.
    const long long bytes = vertices * (textured ? 5 : 3) * 4;
    Render::I_VertexArray* array =
        bytes <= INT_MAX ? meshStore.createVertexArray(static_cast<int>(bytes), true) : nullptr;
    if (array == nullptr) {
        errorLog += "OBJ: Failed to create VertexArray for " + meshName +
                    " size: " + std::to_string(bytes) + "\n";
        return nullptr;
    }
    packVertices(model, group, textured, data);
    array->defineVertexInfo(3, Render::I_VertexArray::DT_FLOAT);
    if (textured) {
        array->defineTextureInfo(2, Render::I_VertexArray::DT_FLOAT);
    }
    array->beginUsing();
    array->putData(data.data(), static_cast<int>(bytes), 0);
    array->endUsing();
    return array;
}

// Stores a mesh of the group's triangles; false, with the reason in errorLog, when the store
// does not take it.
bool addMesh(MeshStore& meshStore, const std::string& meshName, Render::I_VertexArray* array,
             const _GLMgroup& group, MatSys::Material* material, std::string& errorLog) {
    // The mesh covers the whole array from its start, because each group has an array of its own.
    const int vertices = static_cast<int>(group.triangles.size() * 3);
    auto mesh = std::make_unique<Mesh>(array, 0, vertices, material);
    // The store returns this mesh only when it took it; otherwise the unique_ptr deletes it, while
    // the array stays owned by the store.
    if (meshStore.add(meshName, mesh.get()) != mesh.get()) {
        errorLog += "OBJ: Failed to add new Mesh:" + meshName + "\n";
        return false;
    }
    mesh.release();
    return true;
}

} // namespace

// Does the material work for load. It holds the material and texture stores itself but not the
// mesh store, which load reads from the base.
class ModelFileLoaderObj::Impl {
public:
    Impl(MatSys::MaterialStore* materialStore, MatSys::TextureStore* textureStore)
        : m_materialStore(materialStore), m_textureStore(textureStore) {}

    void setMaterialStore(MatSys::MaterialStore* store) { m_materialStore = store; }
    void setTextureStore(MatSys::TextureStore* store) { m_textureStore = store; }

    // Only map_Kd decides the kind. Without it the material is colored and is looked up first
    // under the OBJ material's name. A map_Kd ending in getMatdefExt() is a material file, and any
    // other is a texture file.
    int getMaterialNameAndType(const _GLMmaterial* material, std::string& name) const {
        name.clear();
        if (material == nullptr) {
            return MK_NONE;
        }
        if (material->map_Kd.empty()) {
            name = material->name;
            return MK_COLOR;
        }
        name = material->map_Kd;
        const std::string ext = m_materialStore->getMatdefExt();
        return name.ends_with(ext) ? MK_MATDEF : MK_TEXTURE;
    }

    bool getMaterial(const std::string& /*modelName*/, const _GLMmaterial* objMaterial,
                     std::string& materialName, MatSys::Material*& material,
                     std::string& textureName, MatSys::I_Texture*& texture,
                     std::string& errorLog) const {
        materialName.clear();
        textureName.clear();
        material = nullptr;
        texture = nullptr;
        std::string name;
        // Every out-value is reset first, so a group with no material reports success with empty
        // names and a null material.
        const int kind = getMaterialNameAndType(objMaterial, name);
        if (kind == MK_NONE) {
            return true;
        }
        // A stored material of that name wins for every kind, so a colored OBJ material whose name
        // is already in the store is not turned into a COLOR_ material.
        if (m_materialStore->exists(name)) {
            material = m_materialStore->get(name, false);
            materialName = name;
            return true;
        }
        switch (kind) {
        case MK_MATDEF:
            material = m_materialStore->get(name, true);
            if (material == nullptr) {
                errorLog += "OBJ: Failed to create MATDEF material from: " + name;
                return false;
            }
            materialName = name;
            return true;
        case MK_TEXTURE:
            return textureMaterial(name, materialName, material, textureName, texture, errorLog);
        case MK_COLOR:
            return colorMaterial(*objMaterial, materialName, material, errorLog);
        default:
            errorLog += "OBJ: Failed to work out material type for: " + name;
            return false;
        }
    }

    // The material of the group, with the names of the material and texture it uses appended
    // to the lists; false with the reason in errorLog when it cannot be made.
    bool groupMaterial(const std::string& modelName, const _GLMmodel& model, const _GLMgroup& group,
                       MatSys::Material*& material, std::vector<std::string>& materialNames,
                       std::vector<std::string>& textureNames, std::string& errorLog) const {
        const _GLMmaterial* objMaterial =
            group.material >= 0 ? &model.materials[static_cast<std::size_t>(group.material)]
                                : nullptr;
        std::string materialName;
        std::string textureName;
        MatSys::I_Texture* texture = nullptr;
        if (!getMaterial(modelName, objMaterial, materialName, material, textureName, texture,
                         errorLog)) {
            return false;
        }
        // Names are appended per group, so a material shared by several groups appears once for
        // each of them.
        if (!materialName.empty()) {
            materialNames.push_back(materialName);
        }
        if (!textureName.empty()) {
            textureNames.push_back(textureName);
        }
        return true;
    }

private:
    bool textureMaterial(const std::string& name, std::string& materialName,
                         MatSys::Material*& material, std::string& textureName,
                         MatSys::I_Texture*& texture, std::string& errorLog) const {
        // The texture must load before a material is made or reused; its name is reported only
        // once this succeeds.
        texture = m_textureStore->get(name, true);
        if (texture == nullptr) {
            errorLog += "OBJ: Failed to get texture: " + name;
            return false;
        }
        textureName = name;
        // A material already stored under the texture's name is reused. Reused or new, it has the
        // texture bound to slot 0 on every call.
        material = m_materialStore->get(name, false);
        if (material == nullptr) {
            material = copyOf(TEXTURE_MAT, name, nullptr);
        }
        if (material == nullptr) {
            errorLog += "OBJ: Failed to add DEF_TEXTTURE_MAT material: " + name;
            return false;
        }
        material->bindTexture(0, texture);
        materialName = name;
        return true;
    }

    bool colorMaterial(const _GLMmaterial& objMaterial, std::string& materialName,
                       MatSys::Material*& material, std::string& errorLog) const {
        unsigned int bytes[4];
        for (int i = 0; i < 4; ++i) {
            bytes[i] = colorByte(objMaterial.specular[i]);
        }
        // Packs the four bytes in order into one value for the name, so groups with the same four
        // clamped specular bytes share one material. For example (1, 0.5, 0, 1) gives the bytes
        // 255, 127, 0 and 255.
        const std::uint32_t value = bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
        std::string name = "COLOR_";
        name += Util::numToStr(value, 16, 0);
        material = m_materialStore->get(name, false);
        if (material == nullptr) {
            // The extra shader parameter lists the same four bytes, separated by commas, each
            // passed through numToStr as in the name.
            std::string text = "color4v:4iv = ";
            for (int i = 0; i < 4; ++i) {
                if (i > 0) {
                    text += ',';
                }
                text += Util::numToStr(bytes[i], 16, 0);
            }
            MatSys::ShaderParams params;
            params.add(text);
            material = copyOf(COLOR_MAT, name, &params);
        }
        if (material == nullptr) {
            errorLog += "OBJ: Failed to add DEF_COLOR_MAT material: " + name;
            return false;
        }
        materialName = name;
        return true;
    }

    // A copy of the default material stored under name; extra parameters are merged over the
    // default's own so that the copy keeps everything else the default sets. The defaults are
    // made when the material system starts, so they are never created here.
    MatSys::Material* copyOf(const std::string& defaultName, const std::string& name,
                             const MatSys::ShaderParams* extra) const {
        // Looked up without creating, so a missing default makes both the texture path and the
        // color path fail with their own message.
        const MatSys::Material* base = m_materialStore->get(defaultName, false);
        if (base == nullptr) {
            return nullptr;
        }
        auto copy = std::make_unique<MatSys::Material>(*base);
        if (extra != nullptr) {
            MatSys::ShaderParams params;
            if (base->getParams() != nullptr) {
                params = *base->getParams();
            }
            params.merge(*extra);
            copy->setParams(&params);
        }
        // When the name is taken, the store's result is returned and the copy is deleted here; a
        // null result is treated as failure by the callers.
        MatSys::Material* stored = m_materialStore->add(name, copy.get());
        if (stored == copy.get()) {
            copy.release();
        }
        return stored;
    }

    MatSys::MaterialStore* m_materialStore;
    MatSys::TextureStore* m_textureStore;
};

ModelFileLoaderObj::ModelFileLoaderObj(MeshStore* meshStore, MatSys::MaterialStore* materialStore,
                                       MatSys::TextureStore* textureStore,
                                       const std::string& loadDir)
    : ModelFileLoader(meshStore, materialStore, textureStore, loadDir),
      m_impl(std::make_unique<Impl>(materialStore, textureStore)) {}

ModelFileLoaderObj::~ModelFileLoaderObj() = default;

void ModelFileLoaderObj::setMaterialStore(MatSys::MaterialStore* materialStore) {
    ModelFileLoader::setMaterialStore(materialStore);
    m_impl->setMaterialStore(materialStore);
}

void ModelFileLoaderObj::setTextureStore(MatSys::TextureStore* textureStore) {
    ModelFileLoader::setTextureStore(textureStore);
    m_impl->setTextureStore(textureStore);
}

bool ModelFileLoaderObj::load(const std::string& file, std::vector<std::string>& meshNames,
                              std::vector<std::string>& materialNames,
                              std::vector<std::string>& textureNames, std::string& errorLog) {
    // file is relative to the load directory, which setLoadDir has given a final '/' unless it is
    // empty.
    const std::string path = getLoadDir() + file;
    std::unique_ptr<_GLMmodel, ModelDeleter> model(glmReadOBJ(path));
    if (!model) {
        // Assigns instead of appending, so earlier text in errorLog is lost on this path only.
        errorLog = "OBJ: Failed to load: " + path;
        return false;
    }
    // The suffixes change the model before any group is uploaded, so the reversed or scaled
    // triangles are what reach the arrays.
    const std::string name = applyNameSuffixes(file, *model);

    MeshStore* meshStore = getMeshStore();
    std::vector<float> data;
    for (const _GLMgroup& group : model->groups) {
        const std::string meshName = name + "." + groupName(group);
        // A name already in the store is left as it is and not reported, so loading the same file
        // twice adds nothing and returns true with no names.
        if (meshStore->exists(meshName) || group.triangles.empty()) {
            continue;
        }
        Render::I_VertexArray* array =
            uploadGroup(*meshStore, *model, group, meshName, data, errorLog);
        if (array == nullptr) {
            return false;
        }
        MatSys::Material* material = nullptr;
        // The material is made after the array, so a material failure leaves an array in the store
        // with no mesh. Names of meshes added before a failure stay in meshNames.
        if (!m_impl->groupMaterial(name, *model, group, material, materialNames, textureNames,
                                   errorLog) ||
            !addMesh(*meshStore, meshName, array, group, material, errorLog)) {
            return false;
        }
        meshNames.push_back(meshName);
    }
    return true;
}

} // namespace ModelSys
