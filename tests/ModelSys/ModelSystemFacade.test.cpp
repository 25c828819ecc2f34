/*
 * Tests how ModelSystemFacade builds models from the models test folder and its materials.cfg,
 * using either a real OpenGL controller or a fake vertex array factory. The GL tests draw through
 * the controller's render queue into a 64x64 window and check single pixels, one scene unit per
 * sixteen pixels. The fake-factory tests check part names, offsets, how many vertex arrays were
 * made, file info, ownership of made models, and the exact problem text and warnings for files
 * that fail. A fresh facade is made per test, or per file in the loop, so no loaded mesh carries
 * over.
 */
#include "ModelSys/ModelSystemFacade.h"

#include "MatSys/MaterialSystemFacade.h"
#include "ModelSys/CompositeModel.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/MeshStore.h"
#include "ModelSys/ModelIterator.h"
#include "ModelSys/ModelPart.h"
#include "Render/OGL/Controller.h"

#include "ModelTestSupport.h"
#include "support/ErrorCapture.h"
#include "support/GLWindow.h"
#include "support/TempDir.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using ModelSys::Model;
using ModelSys::ModelSystemFacade;
using Names = std::vector<std::string>;
using Pixel = std::vector<unsigned char>;

// The factory is used for the facade's vertex arrays, so passing the GL controller draws for real
// while the fake only records. SoftwareMaker can make only the "flat" program.
std::unique_ptr<ModelSystemFacade> makeFacade(Render::I_CreateVertexArray* factory) {
    return std::make_unique<ModelSystemFacade>(TestSupport::dataPath("models"),
                                               TestSupport::dataPath("models/materials.cfg"),
                                               factory, new ModelTest::SoftwareMaker);
}

// Walks the model's iterator from first() until isDone(), so names come back in iteration order; a
// model whose iterator starts done gives an empty list.
std::vector<std::string> childNames(Model& model) {
    std::vector<std::string> names;
    auto it = model.getIterator();
    for (it->first(); !it->isDone(); it->next()) {
        names.push_back(it->currentItem()->getName());
    }
    return names;
}

// Keeps only the first three bytes of the window pixel, so the checks compare colour and ignore
// alpha.
Pixel rgb(const TestSupport::GLWindow& window, int x, int y) {
    const Pixel p = window.pixel(x, y);
    return Pixel(p.begin(), p.begin() + 3);
}

// Four units across a 64x64 window, sixteen pixels each, cleared to black.
void clearUnitView() {
    // With a 64-pixel viewport over glOrtho 0..4, each unit is 16 pixels: pixel (36, 20) is unit
    // (2.25, 1.25).
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 4, 0, 4, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Pixel checks need the composite's parts to reach the queue with their own materials and part
// offsets.
TEST(ModelSystemFacade, DrawsAPolyModelThroughTheRenderQueue) {
    TestSupport::GLWindow window(64, 64);
    OGL::Controller controller(Render::ViewData{});
    auto facade = makeFacade(&controller);
    EXPECT_NE(facade->getMaterial("DEF_COLOR_MAT"), nullptr);
    EXPECT_NE(facade->getMaterial("DEF_TEXTURE_MAT"), nullptr);

    std::unique_ptr<Model> ship(facade->makeViaModelFile("ship.pmf", "ship"));
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(childNames(*ship), (Names{"ship.hull", "ship.fin"}));

    clearUnitView();
    MathStuff::Orientation<float> at;
    at.position = {0, 1, 0};
    // The model is raised one unit, so the hull is checked at pixel row 24 (1.5 units) and row 8
    // (0.5 units) must stay black.
    ship->display(controller.getRenderQueue(), at, nullptr);

    EXPECT_EQ(rgb(window, 8, 24), (Pixel{255, 0, 0}));  // hull, in its own red
    EXPECT_EQ(rgb(window, 36, 20), (Pixel{0, 255, 0})); // fin, two units on, green
    EXPECT_EQ(rgb(window, 24, 24), (Pixel{0, 0, 0}));   // the gap between them
    EXPECT_EQ(rgb(window, 8, 8), (Pixel{0, 0, 0}));     // below the raised model
    EXPECT_EQ(rgb(window, 60, 60), (Pixel{0, 0, 0}));   // the fin's empty corner
}

// The loaders bind each new vertex array to fill it; a model drawn before still draws after.
TEST(ModelSystemFacade, AModelStillDrawsAfterAnotherFileIsLoaded) {
    // Each file gets its own window, controller and facade, so a failure is traced to that file
    // alone.
    for (const char* file : {"tile.pmf", "obj/model.obj"}) {
        SCOPED_TRACE(file);
        TestSupport::GLWindow window(64, 64);
        OGL::Controller controller(Render::ViewData{});
        auto facade = makeFacade(&controller);
        std::unique_ptr<Model> hull(facade->makeViaModelFile("ship.pmf", "ship.hull"));
        ASSERT_NE(hull, nullptr);
        clearUnitView();
        hull->display(controller.getRenderQueue(), MathStuff::Orientation<float>(), nullptr);
        // Asserted rather than expected: the second draw only proves something if the hull drew
        // before the other file was loaded.
        ASSERT_EQ(rgb(window, 8, 8), (Pixel{255, 0, 0}));

        std::string log;
        ASSERT_TRUE(facade->loadModelFile(file, log)) << log;
        clearUnitView();
        hull->display(controller.getRenderQueue(), MathStuff::Orientation<float>(), nullptr);
        EXPECT_EQ(rgb(window, 8, 8), (Pixel{255, 0, 0}));
    }
}

TEST(ModelSystemFacade, MakesModelsFromMeshesFilesAndDefinitions) {
    ModelTest::FakeArrayFactory factory;
    auto facade = makeFacade(&factory);
    // The load folder comes back with a trailing slash added.
    EXPECT_EQ(facade->getModelLoadDir(), TestSupport::dataPath("models") + "/");

    // A mesh stored under the bare name "ship" lets makeViaSingleModelTDM succeed without reading
    // any file.
    facade->getMeshStore()->add("ship", new ModelSys::Mesh(nullptr, 0, 3, nullptr));
    std::unique_ptr<Model> single(facade->makeViaSingleModelTDM("ship"));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getName(), "ship");
    EXPECT_EQ(single->getComposite(), nullptr);

    // The definition requires ship.pmf, which is then loaded once for both models.
    std::unique_ptr<Model> fleet(facade->makeViaModelFile("fleet.tdm", ""));
    ASSERT_NE(fleet, nullptr);
    // fleet.tdm names ship.hull twice; the second part is placed two units up.
    EXPECT_EQ(childNames(*fleet), (Names{"ship.hull", "ship.hull"}));
    auto it = fleet->getIterator();
    it->next();
    EXPECT_EQ(static_cast<ModelSys::ModelPart*>(it->currentItem())->getOffset().y, 2);
    std::unique_ptr<Model> ship(facade->makeViaModelFile("ship.pmf", "ship.fin"));
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->getName(), "ship.fin");
    // Only one vertex array was made across the fleet.tdm load and the later ship.fin request, so
    // ship.pmf was read once and both its meshes share that array.
    EXPECT_EQ(factory.made.size(), 1u);

    Names meshes, materials, textures;
    ASSERT_TRUE(facade->getInfo("ship.pmf", meshes, materials, textures));
    EXPECT_EQ(meshes, (Names{"ship.hull", "ship.fin"}));
    EXPECT_EQ(materials, (Names{"red", "green"}));
    EXPECT_TRUE(textures.empty());
    Names names;
    EXPECT_TRUE(facade->getMaterialNames("ship.pmf", names));
    EXPECT_EQ(names, materials);

    std::string log;
    // Loading a file that is already loaded still reports success.
    EXPECT_TRUE(facade->loadModelFile("ship.pmf", log));
    EXPECT_FALSE(facade->loadModelFile("ship.txt", log));
    EXPECT_EQ(log, "ModelFileLoaderAll::load - Can't determine model file type for ship.txt");
    EXPECT_FALSE(facade->getMeshNames("never.pmf", names));
    EXPECT_EQ(facade->makeViaSingleMesh("nothing"), nullptr);
}

TEST(ModelSystemFacade, KeepsTheModelsItMakesOnlyWhenAskedTo) {
    ModelTest::FakeArrayFactory factory;
    auto facade = makeFacade(&factory);
    facade->getMeshStore()->add("ship", new ModelSys::Mesh(nullptr, 0, 3, nullptr));

    std::unique_ptr<Model> mine(facade->makeViaBlueprint({{"ship", ""}}));
    ASSERT_NE(mine, nullptr);
    // From here the facade keeps what it makes, so the blueprint model below is not held or
    // deleted by the test.
    facade->setFacadeOwnsModels(true);
    // Deleted with the facade: the leak checker would see it otherwise.
    EXPECT_NE(facade->makeViaBlueprint({{"fleet", "ship ship:1,1"}}), nullptr);
    EXPECT_EQ(facade->makeViaBlueprint({{"none", ""}}), nullptr);
    // mine was made before ownership was switched on, so the test deletes it itself.
    mine.reset();
    facade.reset();
}

// A model that cannot be made, or is made without some of its parts, says why: the problem
// form hands it to the caller, the plain form warns once.
TEST(ModelSystemFacade, AModelMadeWrongSaysWhyAndIsWarnedOnce) {
    ModelTest::FakeArrayFactory factory;
    // The fixtures are copied into a temporary folder so broken files can be written beside them
    // without touching the shared test data.
    TestSupport::TempDir dir;
    for (const char* fixture : {"ship.pmf", "red.matdef", "green.matdef", "materials.cfg"}) {
        std::filesystem::copy(TestSupport::dataPath(std::string("models/") + fixture),
                              dir.file(fixture));
    }
    // The quoted value is never closed.
    dir.write("open.pmf", "MODELS_LIST == \"ship\n");
    // The part's coordinate is not a number.
    dir.write("odd.pmf", "hull_PART_DEFCOORD == deep\nMODEL_PART_LIST == hull\n");
    dir.write("parts.tdm", "REQUIRES == ship.pmf gone.pmf\nPARTS == ship.hull phantom\n");
    dir.write("bare.tdm", "# nothing yet\n");
    // Both parts of twins.pmf are built from these lines and name the same missing gone.matdef.
    const std::string half = "_PART_DEFCOORD == 0\n_PART_PLANE == XY\n_PART_TYPE == LINE_LOOP\n"
                             "_PART_LINE_LOOP == 0,0 1,0 0,1\n_PART_MATERIAL == gone.matdef\n";
    std::string twins = "MODELS_LIST == twins\ntwins_MODEL_PART_LIST == a b\n";
    for (const char* part : {"a", "b"}) {
        // Prefixes each line of half with the part name, so "_PART_PLANE == XY" becomes
        // "a_PART_PLANE == XY". half must end in a newline: the last find then lands on its final
        // character and pos steps to half.size(), ending the loop.
        for (std::size_t pos = 0, end = 0; pos < half.size(); pos = end + 1) {
            end = half.find('\n', pos);
            twins += part + half.substr(pos, end + 1 - pos);
        }
    }
    dir.write("twins.pmf", twins);
    // Prefix of the paths that appear in the expected messages.
    const std::string at = dir.path() + "/";
    struct Case {
        std::string file, modelName, problem;
        bool made;
    };
    // made says whether a model is still returned: only parts.tdm, which loses one required file
    // and one part, and the good ship.pmf are.
    const Case cases[] = {
        {"gone.pmf", "cow", "PMF: Failed to read " + at + "gone.pmf: no such file", false},
        {"open.pmf", "ship",
         "PMF: Failed to read " + at + "open.pmf: the quoted value of MODELS_LIST is not closed",
         false},
        {"odd.pmf", "odd",
         "PMF: Cant convert String to Num:deep (hull_PART_DEFCOORD) in " + at + "odd.pmf", false},
        {"ship.txt", "ship",
         at + "ship.txt: ModelFileLoaderAll::load - Can't determine model file type for ship.txt",
         false},
        // Both parts name the same material; its loss is told once.
        {"twins.pmf", "twins",
         at + "twins.pmf: PMF: Failed to create MATDEF material from: gone.matdef", false},
        {"ship.pmf", "boat", at + "ship.pmf has no model boat (it has ship)", false},
        {"", "boat", "there is no mesh boat", false},
        {"gone.tdm", "", "can't read " + at + "gone.tdm: no such file", false},
        {"bare.tdm", "", at + "bare.tdm has no PARTS key and there is no mesh bare", false},
        {"parts.tdm", "",
         "PMF: Failed to read " + at + "gone.pmf: no such file; " + at +
             "parts.tdm names parts with no mesh: phantom",
         true},
        {"ship.pmf", "ship", "", true},
    };
    auto facade = std::make_unique<ModelSystemFacade>(dir.path(), dir.file("materials.cfg"),
                                                      &factory, new ModelTest::SoftwareMaker);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " " + c.modelName);
        // Preset to a non-empty value so the check proves the call overwrites it, even with "" on
        // success.
        std::string problem = "stale";
        std::unique_ptr<Model> model(facade->makeViaModelFile(c.file, c.modelName, problem));
        EXPECT_EQ(model != nullptr, c.made);
        EXPECT_EQ(problem, c.problem);

        const TestSupport::ErrorCapture errors;
        // Two plain calls under one capture must give at most one warning, which shows a repeat is
        // not warned again.
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<Model> again(facade->makeViaModelFile(c.file, c.modelName));
            EXPECT_EQ(again != nullptr, c.made);
        }
        // Warnings name the model, or the file when no model name was given.
        const std::string what = c.modelName.empty() ? c.file : c.modelName;
        EXPECT_EQ(errors.text(),
                  c.problem.empty() ? ""
                  : c.made ? "WARNING: Can't fully make model " + what + ": " + c.problem + "\n"
                           : "WARNING: Can't make model " + what + ": " + c.problem + "\n");
    }
}

} // namespace
