/*
 * Tests the PMF model loader against fake vertex arrays and the test materials. Key == value text
 * is written to a scratch directory and loaded. The tests then inspect the arrays made, the meshes
 * in the store, the listed mesh and material names and the error log. They cover the vertex layout
 * with and without texture coordinates, material lookup, error messages, stopping at the first
 * failed model and skipping parts whose meshes exist. They also cover ModelFileLoaderAll's choice
 * by file ending and building a blueprint from a PMF file.
 */
#include "ModelSys/ModelFileLoaderPMF.h"

#include "MatSys/MaterialStore.h"
#include "MatSys/MaterialSystemFacade.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/ModelFileLoaderAll.h"
#include "ModelSys/ModelMakerHelper.h"

#include "ModelTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ModelTest::FakeArrayFactory;
using Names = std::vector<std::string>;

// The keys of one part in plane XY with its outline and, if given, texture coordinates.
std::string part(const std::string& name, const std::string& outline,
                 const std::string& texCoords = "", const std::string& material = "",
                 const std::string& offset = "0,0") {
    // The first five keys are always written; the texture and material keys only when given, so a
    // case can leave either out.
    std::string text = name + "_PART_DEFCOORD == 0\n" + name + "_PART_PLANE == XY\n" + name +
                       "_PART_OFFSET == " + offset + "\n" + name + "_PART_TYPE == LINE_LOOP\n" +
                       name + "_PART_LINE_LOOP == " + outline + "\n";
    if (!texCoords.empty()) {
        text += name + "_PART_TEXCOORDS == " + texCoords + "\n";
    }
    if (!material.empty()) {
        text += name + "_PART_MATERIAL == " + material + "\n";
    }
    return text;
}

// A four-point outline is split into two triangles, six vertices; a triangle stays three.
const std::string SQUARE = "0,0 1,0 1,1 0,1"; // six triangle points
const std::string TRIANGLE = "0,0 1,0 0,1";   // three
// Six pairs, one for each triangle vertex of the square, not one per outline point.
const std::string SQUARE_UV = "0,0 1,0 1,1 0,0 1,1 0,1";
const std::string TRIANGLE_UV = "0.5,0.5 1,0.5 0.5,1";

// The fin is offset by 2,0; the hull sits at the origin.
std::string ship(const std::string& hullUV, const std::string& finUV) {
    return "MODELS_LIST == ship\nship_MODEL_PART_LIST == hull fin\n" +
           part("hull", SQUARE, hullUV) + part("fin", TRIANGLE, finUV, "", "2,0");
}

// A PMF loader over fake arrays and the test materials, loading from a scratch directory.
struct Loader {
    // Members are built in declaration order, so dir and factory exist before meshes and pmf take
    // the factory's address and the directory path.
    Loader()
        : materials(TestSupport::dataPath("models/materials.cfg"), new ModelTest::SoftwareMaker),
          meshes(&factory),
          pmf(&meshes, materials.getMaterialStore(), materials.getTextureStore(), dir.path()) {}

    bool load(const std::string& text, const std::string& file = "test.pmf") {
        dir.write(file, text);
        // Clearing these lets a reused loader's checks see only this load's results.
        meshNames.clear();
        materialNames.clear();
        errorLog.clear();
        return pmf.load(file, meshNames, materialNames, textureNames, errorLog);
    }

    TestSupport::TempDir dir;
    FakeArrayFactory factory;
    MatSys::MaterialSystemFacade materials;
    ModelSys::MeshStore meshes;
    ModelSys::ModelFileLoaderPMF pmf;
    Names meshNames, materialNames, textureNames;
    std::string errorLog;
};

TEST(ModelFileLoaderPMF, OneArrayPerModelWithTheLayoutTheTextureCoordinatesAskFor) {
    struct Case {
        const char* name;
        std::string hullUV, finUV;
        int bytes, textureComponents;
        std::vector<float> finUVs; // u, v of the fin's three vertices when textured
    };
    // Nine vertices (six hull, three fin) of three 4-byte floats take 9*12 bytes; two texture
    // floats more make 20 bytes each.
    const Case cases[] = {
        {"untextured", "", "", 9 * 12, 0, {}},
        {"textured", SQUARE_UV, TRIANGLE_UV, 9 * 20, 2, {0.5f, 0.5f, 1, 0.5f, 0.5f, 1}},
        // A later part without coordinates is written with (0, 0) instead of garbage.
        {"fin untextured", SQUARE_UV, "", 9 * 20, 2, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loader loader;
        ASSERT_TRUE(loader.load(ship(c.hullUV, c.finUV))) << loader.errorLog;
        EXPECT_EQ(loader.errorLog, "");
        ASSERT_EQ(loader.factory.made.size(), 1u);
        // Both parts share the one array made for the model.
        const ModelTest::FakeVertexArray& array = *loader.factory.made[0];
        EXPECT_EQ(array.getBufferSize(), c.bytes);
        EXPECT_EQ(array.vertexComponents, 3);
        EXPECT_EQ(array.textureComponents, c.textureComponents);
        EXPECT_EQ(loader.meshNames, (Names{"ship.hull", "ship.fin"}));

        const ModelSys::Mesh* hull = loader.meshes.get("ship.hull");
        const ModelSys::Mesh* fin = loader.meshes.get("ship.fin");
        ASSERT_TRUE(hull && fin);
        EXPECT_EQ(hull->getFirst(), 0);
        EXPECT_EQ(hull->getSize(), 6);
        // The fin's vertices start right after the hull's six.
        EXPECT_EQ(fin->getFirst(), 6);
        EXPECT_EQ(fin->getSize(), 3);
        EXPECT_EQ(fin->getVertexArray(), &array);

        // The fin's one triangle (previous, ear, next) in the part's own coordinates: the
        // offset is left to the model.
        const std::vector<float> floats = array.floats();
        // Each vertex is three position floats, followed by two texture floats when the array has
        // them.
        const std::size_t stride = c.textureComponents ? 5 : 3;
        std::vector<float> positions, uvs;
        for (std::size_t v = 6; v < 9; ++v) {
            positions.insert(positions.end(), floats.begin() + v * stride,
                             floats.begin() + v * stride + 3);
            uvs.insert(uvs.end(), floats.begin() + v * stride + 3,
                       floats.begin() + (v + 1) * stride);
        }
        EXPECT_EQ(positions, (std::vector<float>{0, 1, 0, 0, 0, 0, 1, 0, 0}));
        EXPECT_EQ(uvs, c.finUVs);
    }
}

TEST(ModelFileLoaderPMF, MaterialsAreMadeAndListedWithoutTheirExtension) {
    Loader loader;
    // One material made beforehand, one from its definition file on demand.
    ASSERT_TRUE(loader.materials.addMaterial("DEF_COLOR_MAT"));
    const std::string text = "MODELS_LIST == a b\na_MODEL_PART_LIST == p\n"
                             "b_MODEL_PART_LIST == q\n" +
                             part("p", SQUARE, "", "red.matdef") +
                             part("q", TRIANGLE, "", "DEF_COLOR_MAT");
    ASSERT_TRUE(loader.load(text)) << loader.errorLog;
    // The listed name drops ".matdef", while the store is asked by the full file name.
    EXPECT_EQ(loader.materialNames, (Names{"red", "DEF_COLOR_MAT"}));
    EXPECT_EQ(loader.meshNames, (Names{"a.p", "b.q"}));
    // Two models, two arrays: one array is made per model.
    EXPECT_EQ(loader.factory.made.size(), 2u);
    EXPECT_EQ(loader.meshes.get("a.p")->getMaterial(),
              loader.materials.getMaterialStore()->get("red.matdef", false));
    EXPECT_EQ(loader.meshes.get("b.q")->getMaterial(),
              loader.materials.getMaterial("DEF_COLOR_MAT"));
}

TEST(ModelFileLoaderPMF, FailuresAreReportedInTheErrorLog) {
    struct Case {
        const char* name;
        std::string text;
        bool failArrays;
        std::string log;
        Names meshNames;
    };
    const std::string oneModel = "MODELS_LIST == ship\nship_MODEL_PART_LIST == hull\n";
    // The texture coordinates are counted against the model's triangle points: 4 against 6 fails,
    // and a textured fin after an untextured hull gives 3 against 9. A part listed twice keeps its
    // first mesh and fails on the second.
    const Case cases[] = {
        {"coordinates per outline point",
         oneModel + part("hull", SQUARE, "0,0 1,0 1,1 0,1"),
         false,
         "PMF: Wrong number of texCoords for part hull tex=4 pnts=6 totalTex=4 totalPnts=6",
         {}},
        {"textured part after an untextured one",
         ship("", TRIANGLE_UV),
         false,
         "PMF: Wrong number of texCoords for part fin tex=3 pnts=3 totalTex=3 totalPnts=9",
         {}},
        {"no array",
         ship("", ""),
         true,
         "PMF: Failed to create VertexArray for ship size: 108\n",
         {}},
        // The other parts of the model are still handled, but get no meshes.
        {"missing material",
         "MODELS_LIST == ship\nship_MODEL_PART_LIST == hull fin\n" +
             part("hull", SQUARE, "", "nosuch.matdef") + part("fin", TRIANGLE, "", "red.matdef"),
         false,
         "PMF: Failed to create MATDEF material from: nosuch.matdef\n",
         {}},
        {"one part twice",
         "MODELS_LIST == ship\nship_MODEL_PART_LIST == hull hull\n" + part("hull", SQUARE),
         false,
         "PMF: Failed to add new Mesh:ship.hull\n",
         {"ship.hull"}},
        {"no default coordinate",
         "MODELS_LIST == ship\nship_MODEL_PART_LIST == hull\n",
         false,
         "PMF: Cant convert String to Num: (hull_PART_DEFCOORD) in ",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loader loader;
        // With failArrays set the factory returns null, which gives the "no array" message with
        // the model's 108 bytes.
        loader.factory.fail = c.failArrays;
        EXPECT_FALSE(loader.load(c.text));
        // Only the prefix is compared, so any text after the expected message is not checked.
        EXPECT_EQ(loader.errorLog.substr(0, c.log.size()), c.log);
        EXPECT_EQ(loader.meshNames, c.meshNames);
    }

    Loader loader;
    Names ignored;
    // A missing file fails and names the file in the log.
    EXPECT_FALSE(loader.pmf.load("missing.pmf", ignored, ignored, ignored, loader.errorLog));
    EXPECT_NE(loader.errorLog.find("missing.pmf"), std::string::npos);
}

TEST(ModelFileLoaderPMF, FailureStopsBeforeLaterModels) {
    Loader loader;
    const std::string text = "MODELS_LIST == a b\na_MODEL_PART_LIST == p\n"
                             "b_MODEL_PART_LIST == q\n" +
                             part("p", SQUARE, "", "nosuch.matdef") + part("q", TRIANGLE);
    EXPECT_FALSE(loader.load(text));
    // Model a fails on its material after its array is made, so b's array and mesh are never made.
    EXPECT_FALSE(loader.meshes.exists("b.q"));
    EXPECT_EQ(loader.factory.made.size(), 1u);
}

TEST(ModelFileLoaderPMF, PartsWhoseMeshExistsAreLeftOutOfTheNewArray) {
    Loader loader;
    ASSERT_TRUE(loader.load(ship("", ""), "first.pmf"));
    const ModelSys::Mesh* hull = loader.meshes.get("ship.hull");

    const std::string second = "MODELS_LIST == ship\nship_MODEL_PART_LIST == hull tail\n" +
                               part("hull", SQUARE) + part("tail", TRIANGLE);
    ASSERT_TRUE(loader.load(second, "second.pmf")) << loader.errorLog;
    EXPECT_EQ(loader.meshNames, Names{"ship.tail"});
    ASSERT_EQ(loader.factory.made.size(), 2u);
    // Only the tail's three vertices go in the new array, starting at 0; hull keeps the mesh from
    // the first file.
    EXPECT_EQ(loader.factory.made[1]->getBufferSize(), 3 * 12);
    EXPECT_EQ(loader.meshes.get("ship.tail")->getFirst(), 0);
    EXPECT_EQ(loader.meshes.get("ship.hull"), hull);

    // Loading the same models again makes nothing new and is no failure.
    ASSERT_TRUE(loader.load(ship("", ""), "first.pmf"));
    // Nothing new gives no names and no array.
    EXPECT_TRUE(loader.meshNames.empty());
    EXPECT_EQ(loader.factory.made.size(), 2u);
}

TEST(ModelFileLoaderAll, PicksTheLoaderByTheExactEnding) {
    Loader loader;
    loader.dir.write("ship.pmf", ship("", ""));
    ModelSys::ModelFileLoaderAll all(&loader.meshes, loader.materials.getMaterialStore(),
                                     loader.materials.getTextureStore(), loader.dir.path());
    Names meshes, materials, textures;
    std::string log = "left from before";
    EXPECT_TRUE(all.load("ship.pmf", meshes, materials, textures, log));
    // A successful load empties the log, replacing the earlier text.
    EXPECT_EQ(log, "");
    EXPECT_EQ(meshes, (Names{"ship.hull", "ship.fin"}));

    // Other letter case, other endings and names too short to carry an ending all fail with the
    // same message.
    for (const char* file : {"ship.PMF", "ship.Obj", "ship.txt", "pmf", "", ".pm"}) {
        log = "left from before";
        EXPECT_FALSE(all.load(file, meshes, materials, textures, log));
        EXPECT_EQ(log, std::string("ModelFileLoaderAll::load - Can't determine model file type "
                                   "for ") +
                           file);
    }
    // An OBJ name reaches the OBJ loader, whose messages are its own.
    log = "left from before";
    EXPECT_FALSE(all.load("missing.obj", meshes, materials, textures, log));
    EXPECT_EQ(log.find("left from before"), std::string::npos);
    EXPECT_EQ(log.find("Can't determine"), std::string::npos);
}

TEST(ModelMakerHelper, BlueprintPlacesEveryPartMeshAtItsOffset) {
    TestSupport::TempDir dir;
    const std::string path = dir.write("ship.pmf", ship("", ""));
    ModelSys::ModelMaker::Blueprint blueprint;
    ASSERT_TRUE(ModelSys::ModelMakerHelper::makeBlueprintFromPMF("ship", path, blueprint));
    ASSERT_EQ(blueprint.size(), 1u);
    EXPECT_EQ(blueprint[0].first, "ship");
    // Each part becomes mesh:x,y,z with its offset, here the fin's 2,0 with z 0, each followed by
    // a space.
    EXPECT_EQ(blueprint[0].second, "ship.hull:0,0,0 ship.fin:2,0,0 ");

    EXPECT_FALSE(
        ModelSys::ModelMakerHelper::makeBlueprintFromPMF("ship", dir.file("no.pmf"), blueprint));
    // A failed load leaves the blueprint as it was.
    EXPECT_EQ(blueprint.size(), 1u);
}

} // namespace
