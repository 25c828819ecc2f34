// The generated content under data/ as the game's own readers see it: every model part
// becomes a mesh, textures lie flat on their parts, pictures and sounds read in the formats
// the game expects.

#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/MaterialSystemFacade.h"
#include "MatSys/SW/SoftwareColorShaderProgram.h"
#include "Media/OGGFile.h"
#include "Media/TGA.h"
#include "Media/WAVFile.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/ModelFileLoaderPMF.h"
#include "ModelSys/PolyModel.h"
#include "ModelSys/PolyModelFile.h"

#include "ModelSys/ModelTestSupport.h"
#include "support/SoftwareProgramMaker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

std::string shipped(const std::string& folder) {
    return TestSupport::dataPath("../../data/" + folder);
}

// The file names in a folder of data/ with the given ending, sorted.
Names filesEndingWith(const std::string& folder, const std::string& ending) {
    Names names;
    for (const auto& entry : fs::directory_iterator(shipped(folder))) {
        const std::string name = entry.path().filename().string();
        if (name.size() > ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Materials are defined by the game's configuration, not here: any name becomes a plain
// colour, so only the models themselves are under test.
using AnyProgramMaker = TestSupport::SoftwareProgramMaker<MatSys::SW::SoftwareColorShaderProgram>;

// The material system looks for definitions in an empty scratch folder, so every material
// the models name comes out plain and no texture is ever loaded.
struct ShippedModels {
    ShippedModels()
        : materials(scratch.file("materials.cfg"), new AnyProgramMaker), meshes(&factory),
          pmf(&meshes, materials.getMaterialStore(), materials.getTextureStore(),
              shipped("models")) {}

    TestSupport::TempDir scratch;
    ModelTest::FakeArrayFactory factory;
    MatSys::MaterialSystemFacade materials;
    ModelSys::MeshStore meshes;
    ModelSys::ModelFileLoaderPMF pmf;
};

// Model name + "." + part name of every part the file lists, in file order.
Names listedMeshes(const std::string& path) {
    ModelSys::PolyModelFile file(path);
    std::vector<ModelSys::PolyModel*> models;
    file.makeModels(models);
    Names names;
    for (ModelSys::PolyModel* model : models) {
        for (const ModelSys::PolyModel::Part* part : model->getParts()) {
            names.push_back(model->getName() + "." + part->getName());
        }
        delete model;
    }
    return names;
}

struct Vertex {
    float x, y, z, u, v;
};

std::vector<Vertex> texturedVertices(const ModelSys::Mesh& mesh) {
    const auto* array = static_cast<const ModelTest::FakeVertexArray*>(mesh.getVertexArray());
    const std::vector<float> floats = array->floats();
    std::vector<Vertex> out;
    for (int i = mesh.getFirst(); i < mesh.getFirst() + mesh.getSize(); ++i) {
        const float* f = floats.data() + 5 * i;
        out.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    return out;
}

// How far (u, v) of q is from the texture laid flat through the triangle a, b, c: q's
// barycentric coordinates, taken in the two axes where the triangle is widest, predict it.
float offTheFlat(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& q) {
    const float ab[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const float ac[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
    const float n[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2],
                        ab[0] * ac[1] - ab[1] * ac[0]};
    // Drop the axis the triangle faces most.
    int drop = 0;
    for (int k = 1; k < 3; ++k) {
        if (std::fabs(n[k]) > std::fabs(n[drop])) {
            drop = k;
        }
    }
    const int i = drop == 0 ? 1 : 0;
    const int j = drop == 2 ? 1 : 2;
    const float aq[3] = {q.x - a.x, q.y - a.y, q.z - a.z};
    const float det = ab[i] * ac[j] - ab[j] * ac[i];
    const float s = (aq[i] * ac[j] - aq[j] * ac[i]) / det;
    const float t = (ab[i] * aq[j] - ab[j] * aq[i]) / det;
    const float u = a.u + s * (b.u - a.u) + t * (c.u - a.u);
    const float v = a.v + s * (b.v - a.v) + t * (c.v - a.v);
    return std::max(std::fabs(u - q.u), std::fabs(v - q.v));
}

// The first vertex of the triangle of the largest area.
std::size_t widestTriangle(const std::vector<Vertex>& vertices) {
    std::size_t best = 0;
    float bestArea = -1.0f;
    for (std::size_t k = 0; k + 2 < vertices.size(); k += 3) {
        const Vertex& a = vertices[k];
        const Vertex& b = vertices[k + 1];
        const Vertex& c = vertices[k + 2];
        const float ab[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
        const float ac[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
        const float n[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2],
                            ab[0] * ac[1] - ab[1] * ac[0]};
        const float area = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
        if (area > bestArea) {
            bestArea = area;
            best = k;
        }
    }
    return best;
}

TEST(ShippedData, EveryModelFileGivesAMeshForEveryPart) {
    const Names files = filesEndingWith("models", ".pmf");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        ShippedModels models;
        Names meshNames, materialNames, textureNames;
        std::string errorLog;
        EXPECT_TRUE(models.pmf.load(file, meshNames, materialNames, textureNames, errorLog));
        EXPECT_EQ(errorLog, "");
        const Names listed = listedMeshes(shipped("models/" + file));
        EXPECT_FALSE(listed.empty());
        EXPECT_EQ(meshNames, listed);
    }
}

TEST(ShippedData, TexturesLieFlatOnTheirPartsAndScreenQuadsAreUpright) {
    for (const std::string& file : filesEndingWith("models", ".pmf")) {
        SCOPED_TRACE(file);
        ShippedModels models;
        Names meshNames, materialNames, textureNames;
        std::string errorLog;
        ASSERT_TRUE(models.pmf.load(file, meshNames, materialNames, textureNames, errorLog));
        for (const std::string& name : meshNames) {
            const ModelSys::Mesh* mesh = models.meshes.get(name);
            ASSERT_NE(mesh, nullptr);
            const auto* array =
                static_cast<const ModelTest::FakeVertexArray*>(mesh->getVertexArray());
            if (array->textureComponents == 0) {
                continue;
            }
            SCOPED_TRACE(name);
            const std::vector<Vertex> vertices = texturedVertices(*mesh);
            ASSERT_GE(vertices.size(), 3u);
            const std::size_t widest = widestTriangle(vertices);
            for (const Vertex& q : vertices) {
                EXPECT_NEAR(
                    offTheFlat(vertices[widest], vertices[widest + 1], vertices[widest + 2], q),
                    0.0f, 2e-3f);
            }
        }
    }

    // A screen image's picture stands upright: its bottom-left corner is texture (0, 0).
    ShippedModels models;
    Names meshNames, materialNames, textureNames;
    std::string errorLog;
    ASSERT_TRUE(models.pmf.load("screen.pmf", meshNames, materialNames, textureNames, errorLog));
    for (const auto& [name, half] : {std::pair<std::string, float>{"quad.face", 0.5f},
                                     std::pair<std::string, float>{"area.box", 1.0f}}) {
        SCOPED_TRACE(name);
        const ModelSys::Mesh* mesh = models.meshes.get(name);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->getSize(), 6);
        for (const Vertex& q : texturedVertices(*mesh)) {
            EXPECT_FLOAT_EQ(q.u, (q.x + half) / (2 * half));
            EXPECT_FLOAT_EQ(q.v, (q.y + half) / (2 * half));
        }
    }
}

// The area of a mesh's triangles that face a camera looking from the unit direction v (in
// the model's frame), as the camera sees it: the back faces are culled.
float facingArea(const ModelSys::Mesh& mesh, const float (&v)[3]) {
    const auto* array = static_cast<const ModelTest::FakeVertexArray*>(mesh.getVertexArray());
    const int stride = array->vertexComponents + array->textureComponents;
    const std::vector<float> floats = array->floats();
    float area = 0.0f;
    for (int i = mesh.getFirst(); i + 2 < mesh.getFirst() + mesh.getSize(); i += 3) {
        const float* a = floats.data() + stride * i;
        const float* b = a + stride;
        const float* c = b + stride;
        const float ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float ac[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const float n[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2],
                            ab[0] * ac[1] - ab[1] * ac[0]};
        area += std::max(0.0f, 0.5f * (n[0] * v[0] + n[1] * v[1] + n[2] * v[2]));
    }
    return area;
}

// The share of the picture under a textured mesh's texture rectangle that is painted (alpha
// above zero); 1 for a mesh without texture coordinates or without a picture. The cow is a
// pair of quads with the animal painted on clear ground, and only the animal is seen.
float paintedShare(const ModelSys::Mesh& mesh, const std::string& picture) {
    const auto* array = static_cast<const ModelTest::FakeVertexArray*>(mesh.getVertexArray());
    if (picture.empty() || array->textureComponents < 2) {
        return 1.0f;
    }
    int width = 0, height = 0, bits = 0;
    unsigned char* pixels = nullptr;
    if (!Media::TGA::loadFromFile(shipped("materials/" + picture), width, height, bits, pixels)) {
        ADD_FAILURE() << "cannot read " << picture;
        return 0.0f;
    }
    std::unique_ptr<unsigned char[]> owned(pixels);
    const int stride = array->vertexComponents + array->textureComponents;
    const std::vector<float> floats = array->floats();
    float u0 = 1.0f, v0 = 1.0f, u1 = 0.0f, v1 = 0.0f;
    for (int i = mesh.getFirst(); i < mesh.getFirst() + mesh.getSize(); ++i) {
        const float* uv = floats.data() + stride * i + array->vertexComponents;
        u0 = std::min(u0, uv[0]);
        u1 = std::max(u1, uv[0]);
        v0 = std::min(v0, uv[1]);
        v1 = std::max(v1, uv[1]);
    }
    // Rows come bottom first, as v runs.
    int painted = 0, all = 0;
    for (int y = int(v0 * height); y < std::min(height, int(std::ceil(v1 * height))); ++y) {
        for (int x = int(u0 * width); x < std::min(width, int(std::ceil(u1 * width))); ++x) {
            ++all;
            painted += pixels[4 * (y * width + x) + 3] > 0 ? 1 : 0;
        }
    }
    return all > 0 ? float(painted) / float(all) : 0.0f;
}

// A diving cow pitches nose-down about its own x axis (its length), so in its frame the
// camera moves from in front of its side (+z) round to above its back (+y). Flat side views
// alone would go edge-on; the cow and its explosion must stay in view all the way.
TEST(ShippedData, CowsAndTheirExplosionsStayInViewThroughoutADive) {
    struct Shape {
        std::string file, model, picture;
    };
    for (const Shape& shape :
         {Shape{"cow.pmf", "cow.", "cow.NMIP.NCMP.tga"}, Shape{"explosions.pmf", "cowexp.", ""}}) {
        SCOPED_TRACE(shape.model);
        ShippedModels models;
        Names meshNames, materialNames, textureNames;
        std::string errorLog;
        ASSERT_TRUE(models.pmf.load(shape.file, meshNames, materialNames, textureNames, errorLog));
        std::vector<float> seen;
        for (int degrees = 0; degrees <= 85; degrees += 5) {
            const float a = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180.0f;
            const float v[3] = {0.0f, std::sin(a), std::cos(a)};
            float area = 0.0f;
            for (const std::string& name : meshNames) {
                if (name.rfind(shape.model, 0) == 0) {
                    const ModelSys::Mesh& mesh = *models.meshes.get(name);
                    area += facingArea(mesh, v) * paintedShare(mesh, shape.picture);
                }
            }
            seen.push_back(area);
        }
        const float most = *std::max_element(seen.begin(), seen.end());
        ASSERT_GT(most, 0.0f);
        for (std::size_t k = 0; k < seen.size(); ++k) {
            EXPECT_GT(seen[k], 0.5f * most) << "seen from " << 5 * k << " degrees above";
        }
    }
}

TEST(ShippedData, PicturesAreTrueColourWithAlphaInPowerOfTwoSizes) {
    const Names files = filesEndingWith("materials", ".tga");
    ASSERT_FALSE(files.empty());
    auto powerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        int width = 0, height = 0, bits = 0;
        unsigned char* pixels = nullptr;
        ASSERT_TRUE(
            Media::TGA::loadFromFile(shipped("materials/" + file), width, height, bits, pixels));
        std::unique_ptr<unsigned char[]> owned(pixels);
        EXPECT_EQ(bits, 32);
        EXPECT_TRUE(powerOfTwo(width)) << width;
        EXPECT_TRUE(powerOfTwo(height)) << height;
    }

    // Rows come bottom first: the game background has grass at the bottom and sky on top.
    int width = 0, height = 0, bits = 0;
    unsigned char* pixels = nullptr;
    ASSERT_TRUE(Media::TGA::loadFromFile(shipped("materials/background.NMIP.NCMP.tga"), width,
                                         height, bits, pixels));
    std::unique_ptr<unsigned char[]> owned(pixels);
    const unsigned char* bottom = pixels;
    const unsigned char* top = pixels + 4 * width * (height - 1);
    EXPECT_GT(bottom[1], bottom[2]); // green over blue
    EXPECT_GT(top[2], top[1]);       // blue over green
}

TEST(ShippedData, SoundsAreMono16Bit22kHzWavWithAnOggTwinOfTheSameLength) {
    const Names files = filesEndingWith("sounds", ".wav");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const std::string wavPath = shipped("sounds/" + file);
        const std::string oggPath = wavPath.substr(0, wavPath.size() - 3) + "ogg";
        Media::WAVFile wav(wavPath.c_str());
        ASSERT_TRUE(wav.load());
        EXPECT_EQ(wav.getNumChannels(), 1);
        EXPECT_EQ(wav.getRate(), 22050);
        EXPECT_EQ(wav.getBitsPerSample(), 16);
        Media::OGGFile ogg(oggPath.c_str());
        ASSERT_TRUE(ogg.load());
        EXPECT_EQ(ogg.getNumChannels(), 1);
        EXPECT_EQ(ogg.getRate(), 22050);
        EXPECT_FALSE(wav.getData().empty());
        EXPECT_EQ(ogg.getData().size(), wav.getData().size());
    }
}

} // namespace
