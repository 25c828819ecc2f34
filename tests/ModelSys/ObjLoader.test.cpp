/*
 * Tests ModelFileLoaderObj, which reads OBJ files into a mesh store and maps their MTL materials
 * onto a material store and texture store. Most tests use memory vertex arrays so the loaded
 * floats can be compared directly, and write small OBJ and MTL files into a temporary folder. The
 * checks cover mesh naming and scaling from the file name, interleaved texture coordinates,
 * skipped groups, failures that stop the load, how each MTL entry becomes a material, and a final
 * draw through the GL controller that shows face winding and culling.
 */
#include "ModelSys/ModelFileLoaderObj.h"

#include "ModelTestSupport.h"

#include "MatSys/I_ShaderProgram.h"
#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/I_Texture.h"
#include "MatSys/Material.h"
#include "MatSys/MaterialStore.h"
#include "MatSys/MaterialSystemFacade.h"
#include "MatSys/SW/SoftwareColorShaderProgram.h"
#include "MatSys/ShaderParams.h"
#include "MatSys/TextureStore.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStore.h"
#include "Render/I_RenderQueue.h"
#include "Render/I_VertexArray.h"
#include "Render/OGL/Controller.h"
#include "Render/ViewData.h"

#include "support/GLWindow.h"
#include "support/TGABytes.h"
#include "support/TempDir.h"
#include "support/Views.h"

#include <GL/glew.h>
#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Floats = std::vector<float>;
using Pixel = std::vector<unsigned char>;

// Vertex data kept in memory, so the geometry can be checked without a GL context.
using MemoryArray = ModelTest::FakeVertexArray;

// Makes memory arrays until the given number has been made.
struct MemoryFactory : Render::I_CreateVertexArray {
    // Every request from the loader must be write-only. made counts each request, failed ones too:
    // with limit 1 the first call gives an array and makes made 1, the second finds 1 < 1 false
    // and returns null.
    Render::I_VertexArray* createVertexArray(int bytes, bool writeOnly) override {
        EXPECT_TRUE(writeOnly);
        return made++ < limit ? new MemoryArray(bytes) : nullptr;
    }
    int made = 0;
    int limit = 1000;
};

// The program "flat" is a software colour program, so materials draw in their "color4v";
// there are no others.
using ModelTest::SoftwareMaker;

// Everything one load call reports, with ok holding its return value.
struct Loaded {
    bool ok = false;
    Names meshes, materials, textures;
    std::string log;
};

// Each call starts from empty lists and an empty log, so the results show only what this load
// wrote.
Loaded load(ModelSys::ModelFileLoaderObj& loader, const std::string& file) {
    Loaded out;
    out.ok = loader.load(file, out.meshes, out.materials, out.textures, out.log);
    return out;
}

// Needs the mesh to exist and its array to be a MemoryArray; returns the whole block, padding
// included.
Floats floatsOf(const ModelSys::MeshStore& store, const std::string& mesh) {
    return static_cast<const MemoryArray*>(store.get(mesh)->getVertexArray())->floats();
}

// _SCALE_n multiplies the corners by n and is cut from the mesh prefix, _REV reverses the corner
// order, and each mesh is named prefix plus "." plus group. crate's expected corners are twice
// flat's, and wheel's are flat's three corners in reverse.
TEST(ObjLoader, MeshNamesAndGeometryFollowTheFileName) {
    struct Case {
        const char* file;
        Names meshes;
        Floats firstMesh;
    };
    const Case cases[] = {
        {"crate_SCALE_2.obj", {"crate.box"}, {0, 0, 0, 2, 0, 0, 2, 2, 0}},
        {"wheel_REV.obj", {"wheel.rim"}, {1, 1, 0, 1, 0, 0, 0, 0, 0}},
        {"big_SCALE_0.5_REV.obj", {"big.box"}, {0.5f, 0.5f, 0, 0.5f, 0, 0, 0, 0, 0}},
        // A factor of 0 neither scales nor shortens the name.
        {"flat_SCALE_0.obj", {"flat_SCALE_0.box"}, {0, 0, 0, 1, 0, 0, 1, 1, 0}},
        {"model.obj", {"model.left_arm", "model.default"}, {1, 1, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        MemoryFactory factory;
        ModelSys::MeshStore meshes(&factory);
        MatSys::MaterialStore materials;
        MatSys::TextureStore textures;
        ModelSys::ModelFileLoaderObj loader(&meshes, &materials, &textures,
                                            TestSupport::dataPath("models/obj"));
        const Loaded loaded = load(loader, c.file);
        ASSERT_TRUE(loaded.ok) << loaded.log;
        EXPECT_EQ(loaded.meshes, c.meshes);
        EXPECT_EQ(loaded.log, "");
        const ModelSys::Mesh* mesh = meshes.get(c.meshes[0]);
        ASSERT_NE(mesh, nullptr);
        // Each mesh here starts at vertex 0 of its own array and holds one triangle of three-float
        // positions.
        EXPECT_EQ(mesh->getFirst(), 0);
        EXPECT_EQ(mesh->getSize(), 3);
        EXPECT_EQ(mesh->getMaterial(), nullptr);
        EXPECT_EQ(floatsOf(meshes, c.meshes[0]), c.firstMesh);
        EXPECT_EQ(static_cast<const MemoryArray*>(mesh->getVertexArray())->vertexComponents, 3);
    }
}

struct InTempDir {
    // Members are built in declaration order, so dir and the stores exist before loader is built
    // from them here; loader must stay declared last.
    InTempDir() : loader(&meshes, &materials, &textures, dir.path()) {}
    TestSupport::TempDir dir;
    MemoryFactory factory;
    ModelSys::MeshStore meshes{&factory};
    MatSys::MaterialStore materials;
    MatSys::TextureStore textures;
    ModelSys::ModelFileLoaderObj loader;
};

TEST(ObjLoader, TexturedModelsInterleaveTexCoordsAndZeroForCornersWithout) {
    InTempDir t;
    t.dir.write("m.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0.25 0.5\nvt 1 1\n"
                         "g quad\nf 1/1 2/2 3/1 4/2\ng plain\nf 1 2 3\n");
    const Loaded loaded = load(t.loader, "m.obj");
    ASSERT_TRUE(loaded.ok) << loaded.log;
    // Meshes are listed in reverse group order: the last group is made first.
    EXPECT_EQ(loaded.meshes, (Names{"m.plain", "m.quad"}));
    const auto* quad = static_cast<const MemoryArray*>(t.meshes.get("m.quad")->getVertexArray());
    // Each vertex is five floats, a position and a texture coordinate, 20 bytes: 6 vertices take
    // 120.
    EXPECT_EQ(quad->getBufferSize(), 2 * 3 * 20);
    EXPECT_EQ(quad->textureComponents, 2);
    EXPECT_EQ(t.meshes.get("m.quad")->getSize(), 6);
    EXPECT_EQ(quad->floats(),
              (Floats{0, 0, 0, 0.25f, 0.5f, 1, 0, 0, 1,     1,    1, 1, 0, 0.25f, 0.5f,
                      0, 0, 0, 0.25f, 0.5f, 1, 1, 0, 0.25f, 0.5f, 0, 1, 0, 1,     1}));
    // Corners with no texture coordinate still get two floats, both zero, so each vertex keeps the
    // same 20-byte stride.
    EXPECT_EQ(floatsOf(t.meshes, "m.plain"), (Floats{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0}));
}

TEST(ObjLoader, MeshesThatExistAndEmptyGroupsAreLeftOut) {
    InTempDir t;
    t.dir.write("m.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng a\nf 1 2 3\ng b\nf 1 2 3\ng empty\n");
    // A mesh already in the store under a group's name is kept as it is and not listed again.
    ModelSys::Mesh* kept = t.meshes.add("m.b", new ModelSys::Mesh(nullptr, 0, 0, nullptr));
    const Loaded loaded = load(t.loader, "m.obj");
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.meshes, Names{"m.a"});
    EXPECT_EQ(t.meshes.get("m.b"), kept);
    EXPECT_FALSE(t.meshes.exists("m.empty"));
    // Only group a needed a new array: b already existed and the empty group makes no mesh.
    EXPECT_EQ(t.factory.made, 1);

    const Loaded again = load(t.loader, "m.obj");
    EXPECT_TRUE(again.ok);
    // The second load finds every mesh present, succeeds, and lists nothing.
    EXPECT_TRUE(again.meshes.empty());
}

TEST(ObjLoader, FailuresAreLoggedAndStopTheLoad) {
    InTempDir t;
    t.dir.write("bad.obj", "vp 1 1\n");
    t.dir.write("m.obj", "v 0 0 0\nv 1 0 0\nv 1 1 0\ng a\nf 1 2 3\ng b\nf 1 2 3 1\n");

    Loaded unreadable;
    unreadable.log = "earlier text";
    // Standard error is captured only to keep the run quiet; its text is not checked.
    testing::internal::CaptureStderr();
    unreadable.ok = t.loader.load("bad.obj", unreadable.meshes, unreadable.materials,
                                  unreadable.textures, unreadable.log);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(unreadable.ok);
    // The earlier log text is gone, so a failure replaces the log rather than adding to it.
    EXPECT_EQ(unreadable.log, "OBJ: Failed to load: " + t.dir.path() + "/bad.obj");

    // Group b comes first and gets its array; a gets none.
    t.factory.limit = 1;
    const Loaded noArray = load(t.loader, "m.obj");
    EXPECT_FALSE(noArray.ok);
    EXPECT_EQ(noArray.meshes, Names{"m.b"});
    // Group a's three vertices of 12 bytes each ask for 36 bytes; b's mesh was stored first and
    // stays listed though the load fails.
    EXPECT_EQ(noArray.log, "OBJ: Failed to create VertexArray for m.a size: 36\n");
}

// The material system of the game in small: a facade with software programs over a folder.
// Textures need a GL context, which the test provides (one window per process).
struct WithMaterials {
    // The folder holds the given config, the matsys red.matdef and a 2x2 single-colour TGA. The
    // loader gets the facade's own material and texture stores, so what it adds is visible through
    // facade.
    explicit WithMaterials(const std::string& config, bool withDefaults = true) {
        dir.write("materials.cfg", config);
        dir.write("red.matdef",
                  TestSupport::readFile(TestSupport::dataPath("matsys/materials/red.matdef")));
        dir.write("brick.tga", TGABytes::oneColour(2, 2, 200, 100, 50));
        facade = std::make_unique<MatSys::MaterialSystemFacade>(dir.file("materials.cfg"),
                                                                new SoftwareMaker);
        loader = std::make_unique<ModelSys::ModelFileLoaderObj>(
            &meshes, facade->getMaterialStore(), facade->getTextureStore(), dir.path());
        // As the game does when its material system starts.
        if (withDefaults) {
            EXPECT_TRUE(facade->addMaterial("DEF_COLOR_MAT"));
            EXPECT_TRUE(facade->addMaterial("DEF_TEXTURE_MAT"));
        }
    }
    MatSys::MaterialStore& store() const { return *facade->getMaterialStore(); }
    MatSys::Material* materialOf(const std::string& mesh) const {
        return meshes.get(mesh)->getMaterial();
    }

    TestSupport::TempDir dir;
    MemoryFactory factory;
    ModelSys::MeshStore meshes{&factory};
    std::unique_ptr<MatSys::MaterialSystemFacade> facade;
    std::unique_ptr<ModelSys::ModelFileLoaderObj> loader;
};

// Both DEF_COLOR_MAT parameters sit in one quoted value that spans two lines; DEF_TEXTURE_MAT and
// shiny use the same program with no parameters.
const std::string DEFAULTS = "DEF_COLOR_MAT_PROG == flat\n"
                             "DEF_COLOR_MAT_MAT_flat_PARAMS == \"color4v:4iv = 1,2,3,4\n"
                             "shine:1f = 2\"\n"
                             "DEF_TEXTURE_MAT_PROG == flat\n"
                             "shiny_PROG == flat\n";

// The three vertices that every group below draws as face 1 2 3.
const std::string TRIANGLE = "mtllib lib.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\n";

// Reads only the first four ints and needs the parameter to hold at least four.
std::vector<int> intsOf(const MatSys::ShaderParam& param) {
    const auto& ints = param.getInts();
    return {ints.begin(), ints.begin() + 4};
}

TEST(ObjLoader, GroupMaterialsMapOntoTheMaterialSystem) {
    TestSupport::GLWindow window;
    WithMaterials m(DEFAULTS);
    m.dir.write("lib.mtl", "newmtl def\nmap_Kd red.matdef\nnewmtl tex\nmap_Kd brick.tga\n"
                           "newmtl red\nKd 0 0 1\nKs 1 0 0\nnewmtl over\nKs 2 -1 0.5\n"
                           "newmtl shiny\nKs 0 1 0\n");
    m.dir.write("m.obj", TRIANGLE +
                             "g none\nf 1 2 3\ng def\nusemtl def\nf 1 2 3\n"
                             "g tex\nusemtl tex\nf 1 2 3\ng red\nusemtl red\nf 1 2 3\n"
                             "g over\nusemtl over\nf 1 2 3\ng shiny\nusemtl shiny\nf 1 2 3\n");
    // Adding shiny first puts it in the store, so group shiny uses it and its Ks is ignored.
    ASSERT_TRUE(m.facade->addMaterial("shiny"));

    const Loaded loaded = load(*m.loader, "m.obj");
    ASSERT_TRUE(loaded.ok) << loaded.log;
    EXPECT_EQ(loaded.meshes, (Names{"m.shiny", "m.over", "m.red", "m.tex", "m.def", "m.none"}));
    EXPECT_EQ(loaded.materials,
              (Names{"shiny", "COLOR_0xff007fff", "COLOR_0xff0000ff", "brick.tga", "red.matdef"}));
    EXPECT_EQ(loaded.textures, Names{"brick.tga"});

    EXPECT_EQ(m.materialOf("m.none"), nullptr);
    // A map_Kd naming a .matdef file gives a material stored under that file name.
    EXPECT_EQ(m.materialOf("m.def"), m.store().get("red.matdef", false));
    EXPECT_NE(m.materialOf("m.def"), nullptr);
    // A material of the MTL name in the store wins over the colour.
    EXPECT_EQ(m.materialOf("m.shiny"), m.store().get("shiny", false));

    // Texture: a copy of the default texture material with the texture on unit 0.
    MatSys::Material* textured = m.materialOf("m.tex");
    const MatSys::Material* texDefault = m.store().get("DEF_TEXTURE_MAT", false);
    ASSERT_NE(texDefault, nullptr);
    EXPECT_EQ(textured, m.store().get("brick.tga", false));
    EXPECT_NE(textured, texDefault);
    EXPECT_EQ(textured->getProgram(), texDefault->getProgram());
    EXPECT_TRUE(texDefault->getTextures().empty());
    ASSERT_EQ(textured->getTextures().size(), 1u);
    EXPECT_EQ(textured->getTextures()[0].first, 0);
    EXPECT_EQ(textured->getTextures()[0].second,
              m.facade->getTextureStore()->get("brick.tga", false));

    // Colours come from Ks, limited to 0..1, over the default colour material's parameters.
    struct ColorCase {
        const char* mesh;
        std::vector<int> color;
    };
    // red's Kd is ignored and its Ks 1 0 0 gives 255, 0, 0. over's Ks 2 -1 0.5 is limited to 1, 0,
    // 0.5, giving 255, 0, 127 since 127.5 is cut down.
    const ColorCase colors[] = {{"m.red", {255, 0, 0, 255}}, {"m.over", {255, 0, 127, 255}}};
    const MatSys::Material* colorDefault = m.store().get("DEF_COLOR_MAT", false);
    for (const ColorCase& c : colors) {
        SCOPED_TRACE(c.mesh);
        const MatSys::Material* colored = m.materialOf(c.mesh);
        ASSERT_NE(colored, nullptr);
        EXPECT_NE(colored, colorDefault);
        EXPECT_EQ(colored->getProgram(), colorDefault->getProgram());
        const MatSys::ShaderParam* color = colored->getParams()->find("color4v");
        ASSERT_NE(color, nullptr);
        EXPECT_EQ(intsOf(*color), c.color);
        // The copy keeps the default's other parameters, such as shine.
        EXPECT_NE(colored->getParams()->find("shine"), nullptr);
    }
    // Making the coloured copies left the default's own colour unchanged.
    EXPECT_EQ(intsOf(*colorDefault->getParams()->find("color4v")), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ObjLoader, MaterialsThatCannotBeMadeFailTheLoad) {
    TestSupport::GLWindow window;
    struct Case {
        bool withDefaults;
        std::string mtl;
        std::string log;
    };
    const Case cases[] = {
        {true, "newmtl x\nmap_Kd nosuch.matdef\n",
         "OBJ: Failed to create MATDEF material from: nosuch.matdef"},
        {true, "newmtl x\nmap_Kd nosuch.tga\n", "OBJ: Failed to get texture: nosuch.tga"},
        {false, "newmtl x\nmap_Kd brick.tga\n",
         "OBJ: Failed to add DEF_TEXTTURE_MAT material: brick.tga"},
        {false, "newmtl x\nKs 1 0 0\n",
         "OBJ: Failed to add DEF_COLOR_MAT material: COLOR_0xff0000ff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mtl);
        // withDefaults false leaves out both default materials, so the textured and Ks cases
        // cannot make their copies.
        WithMaterials m(DEFAULTS, c.withDefaults);
        m.dir.write("lib.mtl", c.mtl);
        // The later group comes first, fails, and the group before it makes no mesh either.
        m.dir.write("m.obj", TRIANGLE + "g plain\nf 1 2 3\ng x\nusemtl x\nf 1 2 3\n");
        testing::internal::CaptureStderr();
        const Loaded loaded = load(*m.loader, "m.obj");
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(loaded.ok);
        EXPECT_EQ(loaded.log, c.log);
        // The failing group stops the load before group plain makes its mesh, so nothing is
        // stored.
        EXPECT_TRUE(loaded.meshes.empty());
        EXPECT_FALSE(m.meshes.exists("m.plain"));
    }
}

TEST(ObjLoader, LoadedModelsDrawThroughTheRenderController) {
    TestSupport::GLWindow window(64, 64);
    TestSupport::TempDir dir;
    dir.write("materials.cfg", DEFAULTS);
    dir.write("lib.mtl", "newmtl green\nKs 0 1 0\n");
    // Front's corners turn counter-clockwise and back's the other way; turned_REV is clockwise
    // too, but _REV reverses its corners.
    const std::string counterClockwise = "v 8 8 0\nv 24 8 0\nv 24 24 0\nv 8 24 0\nf 1 2 3 4\n";
    const std::string clockwise = "v 40 8 0\nv 40 24 0\nv 56 24 0\nv 56 8 0\nf 1 2 3 4\n";
    const std::string clockwiseHigh = "v 40 40 0\nv 40 56 0\nv 56 56 0\nv 56 40 0\nf 1 2 3 4\n";
    dir.write("front.obj", "mtllib lib.mtl\nusemtl green\n" + counterClockwise);
    dir.write("back.obj", "mtllib lib.mtl\nusemtl green\n" + clockwise);
    dir.write("turned_REV.obj", "mtllib lib.mtl\nusemtl green\n" + clockwiseHigh);

    OGL::Controller controller(Render::ViewData{});
    controller.init();
    controller.setViewData(TestSupport::flatView(64, 64));
    MathStuff::Orientation<float> camera;
    camera.direction = {0, 0, -1};
    camera.up = {0, 1, 0};
    controller.setCamera(camera);
    MatSys::MaterialSystemFacade facade(dir.file("materials.cfg"), new SoftwareMaker);
    ASSERT_TRUE(facade.addMaterial("DEF_COLOR_MAT"));
    // The controller is the array factory, so these meshes get real GL arrays.
    ModelSys::MeshStore meshes(&controller);
    ModelSys::ModelFileLoaderObj loader(&meshes, facade.getMaterialStore(),
                                        facade.getTextureStore(), dir.path());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const char* file : {"front.obj", "back.obj", "turned_REV.obj"}) {
        const Loaded loaded = load(loader, file);
        ASSERT_TRUE(loaded.ok) << loaded.log;
        ASSERT_EQ(loaded.meshes.size(), 1u);
        const ModelSys::Mesh* mesh = meshes.get(loaded.meshes[0]);
        // The pixels are read right after these adds, with no other draw call in between.
        controller.getRenderQueue()->add(MathStuff::Orientation<float>(), mesh,
                                         mesh->getMaterial());
    }
    const Pixel green{0, 255, 0, 255}, black{0, 0, 0, 255};
    // The expected pixels take coordinates as window pixels: (16, 16) lies in front's square from
    // 8 to 24, and (48, 48) in turned_REV's square from 40 to 56.
    EXPECT_EQ(window.pixel(16, 16), green);
    EXPECT_EQ(window.pixel(48, 48), green);
    // Culled: its corners go round the wrong way.
    EXPECT_EQ(window.pixel(48, 16), black);
    EXPECT_EQ(window.pixel(4, 4), black);
    // Between the squares, where nothing was drawn.
    EXPECT_EQ(window.pixel(30, 30), black);
    // The whole load and draw must leave no GL error behind.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
