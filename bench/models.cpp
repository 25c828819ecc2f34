// Loading a poly model file of 200 parts: reading the file, triangulating every outline and
// filling one vertex array per model. The arrays live in plain memory, so the figure is the
// loader's own work without a GL driver.
#include "MatSys/MaterialStore.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/ModelFileLoaderPMF.h"
#include "Render/I_CreateVertexArray.h"
#include "Render/I_VertexArray.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Ten models of twenty parts each give the 200 parts the benchmark is named for.
constexpr int MODELS = 10;
constexpr int PARTS_PER_MODEL = 20;

// A vertex array that only copies what is put into it; every getter and definition call does
// nothing, so nothing can be read back from it.
class MemoryArray : public Render::I_VertexArray {
public:
    explicit MemoryArray(int bytes) : m_data(static_cast<std::size_t>(bytes)) {}
    int getBufferSize() const override { return static_cast<int>(m_data.size()); }
    void defineVertexInfo(int, DataType) override {}
    void defineTextureInfo(int, DataType) override {}
    void defineColorInfo(int, DataType) override {}
    void setUseVertexInfoAsTextureInfo(bool) override {}
    void getVertices(float*, int, int) const override {}
    void putVertices(const float* vertices, int count, int offset) override {
        // Count vertices of 12 bytes each, so 10 vertices put at offset 0 fill bytes 0 to 119.
        putData(vertices, count * 12, offset);
    }
    void getData(void*, int, int) const override {}
    void putData(const void* src, int bytes, int offset) override {
        // Offset and byte count are taken as given; together they must stay within the size passed
        // at creation.
        std::memcpy(m_data.data() + offset, src, static_cast<std::size_t>(bytes));
    }
    void beginUsing() const override {}
    void endUsing() const override {}

private:
    std::vector<unsigned char> m_data;
};

struct MemoryFactory : Render::I_CreateVertexArray {
    // Each call allocates a fresh array of the requested size; the bool is not used.
    Render::I_VertexArray* createVertexArray(int bytes, bool) override {
        return new MemoryArray(bytes);
    }
};

// Ten models of twenty parts: star-shaped (non-convex) outlines of 12 points, so the ear
// clipping does real work; the first half of each model's parts is textured per triangle point
// (untextured parts may only follow textured ones).
std::string makeFile() {
    std::ostringstream text;
    text << "MODELS_LIST ==";
    for (int m = 0; m < MODELS; ++m) {
        text << " m" << m;
    }
    text << "\n";
    for (int m = 0; m < MODELS; ++m) {
        text << "m" << m << "_MODEL_PART_LIST ==";
        for (int p = 0; p < PARTS_PER_MODEL; ++p) {
            text << " m" << m << "p" << p;
        }
        text << "\n";
        for (int p = 0; p < PARTS_PER_MODEL; ++p) {
            std::ostringstream name;
            name << "m" << m << "p" << p << "_PART_";
            const std::string key = name.str();
            // Each part gets its own key prefix, such as m3p7_PART_ for part 7 of model 3, and its
            // OFFSET value is p,0.
            text << key << "DEFCOORD == 0\n"
                 << key << "PLANE == XY\n"
                 << key << "OFFSET == " << p << ",0\n"
                 << key << "TYPE == LINE_LOOP\n"
                 << key << "LINE_LOOP ==";
            const int points = 12;
            for (int i = 0; i < points; ++i) {
                const double a = 2 * M_PI * i / points;
                // Even points lie on radius 1 and odd ones on radius 0.5, 30 degrees apart, giving
                // a six-pointed star: point 0 is (1, 0), point 1 about (0.433, 0.25).
                const double r = i % 2 ? 0.5 : 1.0;
                text << " " << r * std::cos(a) << "," << r * std::sin(a);
            }
            text << "\n";
            if (p < PARTS_PER_MODEL / 2) {
                // 12 outline points give 10 triangles, 30 points.
                text << key << "TEXCOORDS ==";
                for (int i = 0; i < 30; ++i) {
                    // u alternates 0, 1 and v cycles 0, 0.5, 1, so point 5 gets 1,1.
                    text << " " << i % 2 << "," << i % 3 / 2.0;
                }
                text << "\n";
            }
        }
    }
    return text.str();
}

void BM_LoadPMF200Parts(benchmark::State& state) {
    const std::string dir = "/tmp/tarvel-bench-pmf-" + std::to_string(getpid());
    // The process id keeps runs from sharing the directory; the loader is given the directory and
    // loads the file by its name within it.
    mkdir(dir.c_str(), 0700);
    const std::string path = dir + "/parts.pmf";
    {
        const std::string text = makeFile();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            state.SkipWithError("cannot write the model file");
            return;
        }
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    // The factory and material store outlive the loop, while each iteration gets a fresh mesh
    // store and loader, so every load starts with no meshes.
    MemoryFactory factory;
    MatSys::MaterialStore materials;
    std::size_t meshCount = 0;
    for (auto _ : state) {
        ModelSys::MeshStore meshes(&factory);
        ModelSys::ModelFileLoaderPMF loader(&meshes, &materials, nullptr, dir);
        std::vector<std::string> meshNames, materialNames, textureNames;
        std::string errorLog;
        if (!loader.load("parts.pmf", meshNames, materialNames, textureNames, errorLog)) {
            state.SkipWithError(errorLog.c_str());
            break;
        }
        // Only the last load's count reaches the counter; each load fills freshly declared name
        // lists.
        meshCount = meshNames.size();
        benchmark::DoNotOptimize(meshCount);
    }
    state.counters["meshes"] = static_cast<double>(meshCount);
    std::remove(path.c_str());
    // The file goes first, since rmdir only removes an empty directory.
    rmdir(dir.c_str());
}
BENCHMARK(BM_LoadPMF200Parts)->Unit(benchmark::kMillisecond);

} // namespace
