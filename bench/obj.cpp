// Reading a 100,000-triangle OBJ file: our reader against Debian's tinyobjloader on the same
// file. The model is a bumpy grid of quads with positions, texture coordinates and normals,
// as an exported game model would have.
#include "ModelSys/GLMReader.h"

#include <benchmark/benchmark.h>
#include <tiny_obj_loader.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int QUADS_X = 250;
constexpr int QUADS_Y = 200; // 50,000 quads, two triangles each

const std::string& modelFile() {
    static const std::string l_path = [] {
        const std::string path = "/tmp/tarvel-bench-obj-" + std::to_string(getpid()) + ".obj";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr) {
            std::abort();
        }
        std::fprintf(file, "# generated grid\no grid\n");
        for (int y = 0; y <= QUADS_Y; ++y) {
            for (int x = 0; x <= QUADS_X; ++x) {
                const double h = std::sin(x * 0.1) * std::cos(y * 0.1);
                std::fprintf(file, "v %.6f %.6f %.6f\n", x * 0.05, h, y * 0.05);
            }
        }
        for (int y = 0; y <= QUADS_Y; ++y) {
            for (int x = 0; x <= QUADS_X; ++x) {
                std::fprintf(file, "vt %.6f %.6f\n", double(x) / QUADS_X, double(y) / QUADS_Y);
            }
        }
        for (int y = 0; y <= QUADS_Y; ++y) {
            for (int x = 0; x <= QUADS_X; ++x) {
                const double nx = -std::cos(x * 0.1) * std::cos(y * 0.1) * 0.1;
                const double nz = std::sin(x * 0.1) * std::sin(y * 0.1) * 0.1;
                const double len = std::sqrt(nx * nx + 1.0 + nz * nz);
                std::fprintf(file, "vn %.6f %.6f %.6f\n", nx / len, 1.0 / len, nz / len);
            }
        }
        std::fprintf(file, "g surface\n");
        for (int y = 0; y < QUADS_Y; ++y) {
            for (int x = 0; x < QUADS_X; ++x) {
                const int a = y * (QUADS_X + 1) + x + 1;
                const int b = a + 1;
                const int c = b + QUADS_X + 1;
                const int d = a + QUADS_X + 1;
                std::fprintf(file, "f %d/%d/%d %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, a, b, b, b, c,
                             c, c, d, d, d);
            }
        }
        std::fclose(file);
        return path;
    }();
    return l_path;
}

void BM_ObjGlmReadOBJ(benchmark::State& state) {
    const std::string& path = modelFile();
    for (auto _ : state) {
        ModelSys::_GLMmodel* model = ModelSys::glmReadOBJ(path);
        if (model == nullptr || model->triangles.size() != 2u * QUADS_X * QUADS_Y) {
            state.SkipWithError("the model was not read");
            break;
        }
        benchmark::DoNotOptimize(model->vertices.data());
        ModelSys::glmDelete(model);
    }
}
BENCHMARK(BM_ObjGlmReadOBJ)->Unit(benchmark::kMillisecond);

void BM_ObjTinyObjLoader(benchmark::State& state) {
    const std::string& path = modelFile();
    for (auto _ : state) {
        tinyobj::attrib_t attrib;
        std::vector<tinyobj::shape_t> shapes;
        std::vector<tinyobj::material_t> materials;
        std::string warn, err;
        const bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, path.c_str());
        if (!ok || shapes.empty() ||
            shapes[0].mesh.num_face_vertices.size() != 2u * QUADS_X * QUADS_Y) {
            state.SkipWithError("the model was not read");
            break;
        }
        benchmark::DoNotOptimize(attrib.vertices.data());
    }
}
BENCHMARK(BM_ObjTinyObjLoader)->Unit(benchmark::kMillisecond);

} // namespace
