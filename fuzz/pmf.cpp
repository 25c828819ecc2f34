// Loads arbitrary bytes as a poly model file: meshes go into a mesh store over plain-memory
// vertex arrays (no GL context), materials into a store that cannot make any, and the first
// model is then rebuilt from the file as a blueprint over the meshes that were made.
#include "FuzzSupport.h"
#include "MatSys/MaterialStore.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/Model.h"
#include "ModelSys/ModelFileLoaderPMF.h"
#include "ModelSys/ModelMaker.h"
#include "ModelSys/ModelMakerHelper.h"
#include "Render/I_CreateVertexArray.h"
#include "Render/I_RenderQueue.h"
#include "Render/I_VertexArray.h"
#include "Render/MemoryVertexArray.h"
#include "Util/ConversionError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string& scratchDir() {
    static const std::string l_dir = [] {
        std::string dir = "/tmp/tarvel-fuzz-pmf-" + std::to_string(getpid());
        mkdir(dir.c_str(), 0700);
        return dir;
    }();
    return l_dir;
}

struct MemoryFactory : Render::I_CreateVertexArray {
    Render::I_VertexArray* createVertexArray(int bytes, bool) override {
        // Keeps a run from spending its memory on one absurd model.
        return bytes > 0 && bytes <= (64 << 20) ? new Render::MemoryVertexArray(bytes) : nullptr;
    }
};

// Checks every drawn mesh against its array instead of drawing it.
struct CheckingQueue : Render::I_RenderQueue {
    void add(const MathStuff::Orientation<float>& o, const Render::I_DrawRange* mesh,
             MatSys::Material* material) override {
        add(o, {}, mesh, material);
    }
    void add(const MathStuff::Orientation<float>&, const MathStuff::Vector3<float>&,
             const Render::I_DrawRange* mesh, MatSys::Material*) override {
        if (!mesh) {
            return;
        }
        const Render::I_VertexArray* array = mesh->getVertexArray();
        if (!array || mesh->getFirst() < 0 || mesh->getSize() <= 0 || mesh->getSize() % 3 != 0) {
            std::abort();
        }
        // At least three floats per vertex: the mesh must lie inside its array.
        const long long end = 12LL * (static_cast<long long>(mesh->getFirst()) + mesh->getSize());
        if (end > array->getBufferSize()) {
            std::abort();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = scratchDir();
    const std::string file = "fuzz.pmf";
    FuzzSupport::writeFile(dir + "/" + file, data, size);

    MemoryFactory factory;
    ModelSys::MeshStore meshes(&factory);
    MatSys::MaterialStore materials;
    ModelSys::ModelFileLoaderPMF loader(&meshes, &materials, nullptr, dir);
    std::vector<std::string> meshNames, materialNames, textureNames;
    std::string errorLog;
    const bool loaded = loader.load(file, meshNames, materialNames, textureNames, errorLog);
    if (!loaded && errorLog.empty()) {
        std::abort(); // every failure says why
    }

    // The model named first in the list (or after the file), put together from its meshes.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto start = text.find("MODELS_LIST");
    std::string modelName = "fuzz";
    if (start != std::string::npos) {
        const auto from = text.find_first_not_of(" =\t", start + 11);
        const auto to = text.find_first_of(" \t\r\n", from);
        if (from != std::string::npos) {
            modelName = text.substr(from, to == std::string::npos ? to : to - from);
        }
    }
    ModelSys::ModelMaker::Blueprint blueprint;
    if (ModelSys::ModelMakerHelper::makeBlueprintFromPMF(modelName, dir + "/" + file, blueprint)) {
        const ModelSys::ModelMaker maker(&meshes);
        try {
            std::unique_ptr<ModelSys::Model> model(maker.create(blueprint));
            if (model) {
                CheckingQueue queue;
                model->display(&queue, MathStuff::Orientation<float>(), nullptr);
            }
        } catch (const Util::ConversionError&) {
            // An offset the blueprint wrote that does not read back is a fault of ours.
            std::abort();
        }
    }
    std::remove((dir + "/" + file).c_str());
    return 0;
}
