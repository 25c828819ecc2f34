// Reads arbitrary text as an OBJ file with an MTL library and loads it into meshes. The input
// is the OBJ text, then optionally a line "#MTL" followed by the text of "lib.mtl". A model
// that is read must only hold indices that lead somewhere.
#include "FuzzSupport.h"
#include "MatSys/MaterialStore.h"
#include "MatSys/TextureStore.h"
#include "ModelSys/GLMReader.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/ModelFileLoaderObj.h"
#include "Render/MemoryVertexArray.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using FuzzSupport::check;

struct MemoryFactory : Render::I_CreateVertexArray {
    Render::I_VertexArray* createVertexArray(int bytes, bool) override {
        return new Render::MemoryVertexArray(bytes);
    }
};

// Never destroyed, so the exit handler that removes the folder can still name it.
const std::string& scratchDir() {
    static const std::string* l_dir = [] {
        auto* dir = new std::string("/tmp/tarvel-fuzz-obj-" + std::to_string(getpid()));
        std::filesystem::create_directories(*dir);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDir(), ignored);
        });
        return dir;
    }();
    return *l_dir;
}

void writeFile(const std::string& path, std::string_view text) {
    FuzzSupport::writeFile(path, text.data(), text.size());
}

bool inRange(int index, int count, bool noneAllowed) {
    return (noneAllowed && index == 0) || (index >= 1 && index <= count);
}

void checkModel(const ModelSys::_GLMmodel& model) {
    check(model.vertices.size() == 3 * std::size_t(model.numvertices + 1));
    check(model.normals.size() == 3 * std::size_t(model.numnormals + 1));
    check(model.texcoords.size() == 2 * std::size_t(model.numtexcoords + 1));
    check(!model.materials.empty());
    for (const auto& triangle : model.triangles) {
        for (int c = 0; c < 3; ++c) {
            check(inRange(triangle.vindices[c], model.numvertices, false));
            check(inRange(triangle.tindices[c], model.numtexcoords, true));
            check(inRange(triangle.nindices[c], model.numnormals, true));
        }
    }
    std::size_t triangles = 0;
    for (const auto& group : model.groups) {
        check(group.material >= -1 && group.material < int(model.materials.size()));
        for (int index : group.triangles) {
            check(index >= 0 && std::size_t(index) < model.triangles.size());
        }
        triangles += group.triangles.size();
    }
    check(triangles == model.triangles.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find("#MTL\n");
    const std::string& dir = scratchDir();
    writeFile(dir + "/model.obj", input.substr(0, split));
    if (split != std::string_view::npos) {
        writeFile(dir + "/lib.mtl", input.substr(split + 5));
    } else {
        std::remove((dir + "/lib.mtl").c_str());
    }

    ModelSys::_GLMmodel* model = ModelSys::glmReadOBJ(dir + "/model.obj");
    const bool read = model != nullptr;
    if (model) {
        checkModel(*model);
        ModelSys::glmReverseWinding(model);
        ModelSys::glmScale(model, 2.0f);
        checkModel(*model);
        ModelSys::glmDelete(model);
    }

    MemoryFactory factory;
    ModelSys::MeshStore meshes(&factory);
    MatSys::MaterialStore materials;
    MatSys::TextureStore textures;
    ModelSys::ModelFileLoaderObj loader(&meshes, &materials, &textures, dir);
    std::vector<std::string> meshNames, materialNames, textureNames;
    std::string errorLog;
    const bool loaded = loader.load("model.obj", meshNames, materialNames, textureNames, errorLog);
    // Without material makers a group with a material fails, so a read model may still fail.
    check(read || !loaded);
    check(loaded || !errorLog.empty());
    return 0;
}
