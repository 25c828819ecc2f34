// Reading a 100,000-triangle OBJ file: our reader against Debian's tinyobjloader on the same
// file. The model is a bumpy grid of quads with positions, texture coordinates and normals,
// as an exported game model would have.
#include "ModelSys/GLMReader.h"
#include "SideBySide.h"

#include <benchmark/benchmark.h>
#include <tiny_obj_loader.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int QUADS_X = 250;
// The grid has 251 by 201 corner points, and each quad becomes two triangles, 100,000 in all.
constexpr int QUADS_Y = 200; // 50,000 quads, two triangles each

// Written once; both readers read this file. The path outlives every static object, since the
// file is removed at exit.
const std::string& modelFile() {
    // The lambda runs once, on the first call from either reader, and the string is never deleted.
    static const std::string* const l_path = [] {
        const auto* path =
            new std::string("/tmp/tarvel-bench-obj-" + std::to_string(getpid()) + ".obj");
        std::FILE* file = std::fopen(path->c_str(), "wb");
        if (file == nullptr) {
            std::abort();
        }
        std::fprintf(file, "# generated grid\no grid\n");
        // The v, vt and vn lines all walk the corners in the same order, so one index picks a
        // corner's position, texture coordinate and normal alike.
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
                // Dividing by len makes each normal unit length; its y part, 1 / len, is always
                // positive, so every normal points up.
                const double len = std::sqrt(nx * nx + 1.0 + nz * nz);
                std::fprintf(file, "vn %.6f %.6f %.6f\n", nx / len, 1.0 / len, nz / len);
            }
        }
        std::fprintf(file, "g surface\n");
        for (int y = 0; y < QUADS_Y; ++y) {
            for (int x = 0; x < QUADS_X; ++x) {
                // Indices start at 1 as OBJ requires: for x = 0, y = 0 the quad is 1, 2, 253, 252,
                // going along the row and back on the next one.
                const int a = y * (QUADS_X + 1) + x + 1;
                const int b = a + 1;
                const int c = b + QUADS_X + 1;
                const int d = a + QUADS_X + 1;
                std::fprintf(file, "f %d/%d/%d %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, a, b, b, b, c,
                             c, c, d, d, d);
            }
        }
        std::fclose(file);
        // Registered while l_path is first set, the handler calls modelFile again at exit and gets
        // the same path.
        std::atexit([] { std::remove(modelFile().c_str()); });
        return path;
    }();
    return *l_path;
}

bool readOurs() {
    ModelSys::_GLMmodel* model = ModelSys::glmReadOBJ(modelFile());
    // A read counts as good only if it yields exactly 100,000 triangles; the model is freed either
    // way when there is one.
    const bool ok = model != nullptr && model->triangles.size() == 2u * QUADS_X * QUADS_Y;
    if (model != nullptr) {
        benchmark::DoNotOptimize(model->vertices.data());
        ModelSys::glmDelete(model);
    }
    return ok;
}

bool readTinyObjLoader() {
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn, err;
    const bool ok =
        tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, modelFile().c_str());
    // With LoadObj's default triangulation each quad is two faces, so the first shape must hold
    // 100,000.
    benchmark::DoNotOptimize(attrib.vertices.data());
    return ok && !shapes.empty() &&
           shapes[0].mesh.num_face_vertices.size() == 2u * QUADS_X * QUADS_Y;
}

} // namespace

int main(int argc, char** argv) {
    // No byte count is given, so neither benchmark reports bytes per second.
    return Bench::SideBySide({"BM_ObjGlmReadOBJ", readOurs},
                             {"BM_ObjTinyObjLoader", readTinyObjLoader})
        .run(argc, argv);
}
