/*
 * Tests MaterialSystemFacade end to end with a real GL window. The facade is built from a
 * materials config path and an optional program maker: with the software maker each material draws
 * in its parameter colour, and with none it compiles GLSL shaders and loads textures. The tests
 * fetch materials through its store or addMaterial/getMaterial, draw a full-window quad between
 * beginUsing and endUsing, and compare the middle pixel. They also check that failures are warned
 * once and that colours can be made from values or hex text.
 */
#include "MatSys/MaterialSystemFacade.h"
#include "MatSys/I_Color.h"
#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/I_Texture.h"
#include "MatSys/Material.h"
#include "MatSys/MaterialStore.h"
#include "MatSys/SW/SoftwareColorShaderProgram.h"
#include "MatSys/ShaderParams.h"
#include "MatSys/TextureStore.h"
#include "Util/ConversionError.h"

#include "support/ErrorCapture.h"
#include "support/FullWindowQuad.h"
#include "support/GLWindow.h"
#include "support/SoftwareProgramMaker.h"
#include "support/TGABytes.h"
#include "support/TempDir.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using MatSys::Material;
using MatSys::MaterialSystemFacade;
using Pixel = std::vector<unsigned char>;

// Stands in for the game's maker: every program is a software colour program.
using SoftwareMaker = TestSupport::SoftwareProgramMaker<MatSys::SW::SoftwareColorShaderProgram>;

// Relative to the test data root that dataPath resolves against.
const std::string FIXTURES = "matsys/materials/";

std::string fixture(const std::string& name) {
    return TestSupport::readFile(TestSupport::dataPath(FIXTURES + name));
}

// Draws the unit square, textured from corner to corner, over the whole window and reads the
// middle pixel without its alpha (the window may have none).
Pixel drawQuad(const TestSupport::GLWindow& window) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    TestSupport::drawFullWindowQuad();
    // The middle pixel avoids any edge effects of the full-window quad.
    const Pixel pixel = window.pixel(window.width() / 2, window.height() / 2);
    return Pixel(pixel.begin(), pixel.begin() + 3);
}

void expectNear(const Pixel& actual, const Pixel& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Texture sampling and tint multiplication can round by a step or two per channel.
        EXPECT_NEAR(actual[i], expected[i], 2) << "channel " << i;
    }
}

TEST(MaterialSystemFacade, MaterialsWithAGivenMakerDrawInTheirColour) {
    TestSupport::GLWindow window;
    MaterialSystemFacade facade(TestSupport::dataPath(FIXTURES + "materials.cfg"),
                                new SoftwareMaker);

    // red comes from its own definition file through the store; green is read from the facade's
    // config by name.
    Material* red = facade.getMaterialStore()->get("red.matdef", true);
    ASSERT_TRUE(facade.addMaterial("green"));
    Material* green = facade.getMaterial("green");
    ASSERT_NE(red, nullptr);
    ASSERT_NE(green, nullptr);
    // "blue" is not defined in the config, so it is neither returned nor left in the store.
    EXPECT_EQ(facade.getMaterial("blue"), nullptr);
    EXPECT_FALSE(facade.getMaterialStore()->exists("blue"));

    red->beginUsing();
    EXPECT_EQ(drawQuad(window), (Pixel{255, 0, 0}));
    red->endUsing();
    green->beginUsing();
    EXPECT_EQ(drawQuad(window), (Pixel{0, 255, 0}));
    green->endUsing();
    // Software programs leave opaque white behind.
    EXPECT_EQ(drawQuad(window), (Pixel{255, 255, 255}));
}

TEST(MaterialSystemFacade, WithoutAMakerMaterialsUseGLSLProgramsAndTextures) {
    TestSupport::GLWindow window;
    TestSupport::TempDir dir;
    dir.write("tinted.matdef", fixture("tinted.matdef"));
    // A 2x2 texture of a single colour, so any sample point gives the same texel.
    dir.write("pixel.NMIP.NCMP.tga", TGABytes::oneColour(2, 2, 200, 200, 100));
    // No config is written into the folder; only the definition file is read through the store.
    MaterialSystemFacade facade(dir.file("materials.cfg"), nullptr);

    Material* tinted = facade.getMaterialStore()->get("tinted.matdef", true);
    ASSERT_NE(tinted, nullptr);
    ASSERT_EQ(tinted->getTextures().size(), 1u);
    // The single binding is the very texture the texture store holds under that name.
    EXPECT_EQ(tinted->getTextures()[0].second,
              facade.getTextureStore()->get("pixel.NMIP.NCMP.tga", false));

    tinted->beginUsing();
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    // While the material is in use, its GLSL program is the current one and is a real, non-zero
    // program.
    EXPECT_EQ(static_cast<unsigned int>(program), tinted->getProgram()->getID());
    EXPECT_NE(program, 0);
    // The texture's colour with the green halved by the tint: both parameters reached the
    // program.
    expectNear(drawQuad(window), Pixel{200, 100, 100});
    tinted->endUsing();

    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    // endUsing leaves no program bound and 2D texturing switched off.
    EXPECT_EQ(program, 0);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));

    // No shaders are defined for a program of this name, so there is no material.
    EXPECT_FALSE(facade.addMaterial("plain", nullptr, dir.file("tinted.matdef")));
    EXPECT_EQ(facade.getMaterial("plain"), nullptr);
}

// Shader, program and material are all asked for again at every request, and each layer could
// tell of the same failure; it is told once, where the reason is known.
TEST(MaterialSystemFacade, AMaterialWithoutAProgramIsWarnedOnceThroughEveryLayer) {
    TestSupport::GLWindow window;
    TestSupport::TempDir dir;
    // glass uses program "see", whose only shader will not compile.
    const std::string mats =
        dir.write("mats.cfg", "glass_PROG == see\nsee_SHADERS == see.FS.glsl\n");
    dir.write("see.FS.glsl", "void main() { syntax error }\n");
    MaterialSystemFacade facade(mats, nullptr);
    const std::pair<std::string, std::string> cases[] = {
        {"glass", "Can't compile shader " + dir.file("see.FS.glsl") + ": 0:1("},
        {"gone.matdef",
         "Can't read material gone from " + dir.file("gone.matdef") + ": no such file\n"},
        {"plain", "Can't make shader program plain from " + mats +
                      ": there is no plain_SHADERS key and no shader plain defined\n"},
    };
    for (const auto& [name, warning] : cases) {
        SCOPED_TRACE(name);
        const TestSupport::ErrorCapture errors;
        // A definition file's name is asked of the store, which reads the file; others are
        // read from the facade's file.
        for (int i = 0; i < 2; ++i) {
            // Definition-file names go to the store, which reads the file; other names go through
            // addMaterial and then getMaterial only if the add succeeded.
            EXPECT_EQ(name.ends_with(".matdef")  ? facade.getMaterialStore()->get(name, true)
                      : facade.addMaterial(name) ? facade.getMaterial(name)
                                                 : nullptr,
                      nullptr);
        }
        const std::string text = errors.text();
        // The output must start with the expected warning.
        EXPECT_EQ(text.rfind("WARNING: " + warning, 0), 0u) << text;
        // The only newline is the last character, so exactly one warning line was printed across
        // both requests and every layer.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    }
}

TEST(MaterialSystemFacade, APathWithoutAFolderLoadsFromTheCurrentFolder) {
    TestSupport::GLWindow window;
    TestSupport::TempDir dir;
    dir.write("mats.cfg", "wall_PROG == flat\nwall_MAT_TEXTURES == 0:brick.tga\n");
    dir.write("brick.tga", TGABytes::oneColour(2, 2, 10, 20, 30));
    // Makes the temporary folder current so the bare config name below resolves there.
    std::filesystem::current_path(dir.path());

    MaterialSystemFacade facade("mats.cfg", new SoftwareMaker);
    ASSERT_TRUE(facade.addMaterial("wall"));
    // The texture named in the config was found relative to the current folder too.
    EXPECT_EQ(facade.getMaterial("wall")->getTextures().size(), 1u);
}

TEST(MaterialSystemFacade, AddsMaterialsFromOtherFilesWithParameters) {
    TestSupport::GLWindow window;
    MaterialSystemFacade facade(TestSupport::dataPath(FIXTURES + "materials.cfg"),
                                new SoftwareMaker);
    MatSys::ShaderParams blue;
    blue.add("color4v:4iv=0,0,FF,FF");

    // The blue parameters override the colour red.matdef defines.
    ASSERT_TRUE(facade.addMaterial("red", &blue, TestSupport::dataPath(FIXTURES + "red.matdef")));
    // The material is there already: no file is read and the parameters stay.
    EXPECT_TRUE(facade.addMaterial("red", nullptr, "no/such/file.cfg"));
    facade.getMaterial("red")->beginUsing();
    // Drawn blue, so the first add's parameters are the ones in effect.
    EXPECT_EQ(drawQuad(window), (Pixel{0, 0, 255}));
}

TEST(MaterialSystemFacade, ColoursFromValuesAndHexText) {
    // A config path is passed, but only colour-making is exercised here.
    MaterialSystemFacade facade("data/materials.cfg", new SoftwareMaker);
    const Util::RGBA orange(255, 128, 0, 255);
    std::unique_ptr<MatSys::I_Color> plain(facade.getColor());
    std::unique_ptr<MatSys::I_Color> given(facade.getColor(orange));
    EXPECT_EQ(plain->RGBA(), Util::RGBA());
    EXPECT_EQ(given->RGBA(), orange);

    struct Case {
        std::string text;
        Util::RGBA expected;
    };
    const Case cases[] = {
        {"FF8000FF", orange},   {"000000FF", {0, 0, 0, 255}},
        {"FF", {0, 0, 0, 255}}, {"12345678", {0x12, 0x34, 0x56, 0x78}},
        {"0", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<MatSys::I_Color> color(facade.getColor(c.text));
        EXPECT_EQ(color->RGBA(), c.expected);
    }
    // Text that is not hex throws a conversion error instead of giving a colour.
    EXPECT_THROW(facade.getColor("orange"), Util::ConversionError);
}

} // namespace
