/*
 * Tests OGL::ShaderProgramMaker through the stores built on it. A program name ending in .prg is
 * read as a definition file that lists shaders and parameters, and the shaders are made through
 * the ShaderStore. Each linked program is checked by drawing a full-window quad and reading the
 * centre pixel. GLSLStores wires a shader maker, a shader store, a program maker and a program
 * store over one folder. The last test checks that each failure is warned once, on one line,
 * naming the file and the cause.
 */
#include "MatSys/OGL/ShaderProgramMaker.h"
#include "MatSys/OGL/ShaderMaker.h"
#include "MatSys/ShaderParams.h"
#include "MatSys/ShaderProgramStore.h"
#include "MatSys/ShaderStore.h"

#include "support/ErrorCapture.h"
#include "support/FullWindowQuad.h"
#include "support/GLWindow.h"
#include "support/TempDir.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using MatSys::I_ShaderProgram;
using MatSys::ShaderParams;

// The GLSL half of the material system as the facade builds it.
struct GLSLStores {
    // Each later member is built with a pointer to an earlier one, and members are initialized in
    // declaration order, so that order must stay as it is.
    explicit GLSLStores(const std::string& dir = TestSupport::dataPath("matsys/shaders"))
        : shaderMaker(dir), shaders(&shaderMaker), programMaker(&shaders, dir),
          programs(&programMaker) {}

    MatSys::OGL::ShaderMaker shaderMaker;
    MatSys::ShaderStore shaders;
    MatSys::OGL::ShaderProgramMaker programMaker;
    MatSys::ShaderProgramStore programs;
};

// Fills the window with the program current and gives the middle pixel.
std::vector<unsigned char> drawWith(TestSupport::GLWindow& window) {
    // Clearing to black first means the read pixel shows only what the quad drew.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    TestSupport::drawFullWindowQuad();
    // Integer division picks the middle pixel. For example, a 64x64 window gives (32, 32).
    return window.pixel(window.width() / 2, window.height() / 2);
}

void expectColor(const std::vector<unsigned char>& got, const std::vector<int>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        // A tolerance of 1 absorbs rounding when a float channel becomes a byte.
        EXPECT_NEAR(got[i], want[i], 1) << "channel " << i;
    }
}

TEST(ShaderProgramMaker, DefinitionFileGivesShadersAndParameters) {
    TestSupport::GLWindow window;
    GLSLStores s;
    I_ShaderProgram* program = s.programs.get("tint.prg", true);
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(s.shaders.exists("flat.VS.glsl"));
    EXPECT_TRUE(s.shaders.exists("tintcolor.FS.glsl"));
    // The definition file gives two parameters, tint and scale.
    EXPECT_EQ(program->getParams().size(), 2u);

    ASSERT_TRUE(program->beginUsing(nullptr));
    // tint.rgb * scale, with tint 0.25, 0.5, 0.125, 1 and scale 2.
    expectColor(drawWith(window), {128, 255, 64, 255});
    program->endUsing();
    // The same draw after endUsing is white, so it was the program that tinted the quad.
    expectColor(drawWith(window), {255, 255, 255, 255});
}

TEST(ShaderProgramMaker, TheFileWinsOverTheCallersParameters) {
    TestSupport::GLWindow window;
    GLSLStores s;
    ShaderParams given;
    given.add(std::vector<std::string>{"scale:1f=4", "z:1f=1"});
    I_ShaderProgram* program = s.programs.add("tint.prg", given);
    ASSERT_NE(program, nullptr);
    const ShaderParams& params = program->getParams();
    // The file's scale of 2 wins over the caller's 4. z appears only in the given set and is kept.
    EXPECT_EQ(params.find("scale")->getFloats()[0], 2);
    EXPECT_NE(params.find("tint"), nullptr);
    EXPECT_NE(params.find("z"), nullptr);
}

TEST(ShaderProgramMaker, ShaderUnderTheProgramsOwnNameJoinsIt) {
    TestSupport::GLWindow window;
    GLSLStores s;
    // Without a solo_SHADERS-style key, the program falls back to the shader named by the program
    // itself, solo.FS.
    I_ShaderProgram* program = s.programs.get("solo.FS.prg", true);
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(s.shaders.exists("solo.FS"));
    ASSERT_TRUE(program->beginUsing(nullptr));
    expectColor(drawWith(window), {0, 255, 0, 255});
    program->endUsing();
}

TEST(ShaderProgramMaker, NoProgramWithoutLinkedShaders) {
    TestSupport::GLWindow window;
    GLSLStores s;
    // tint has no .prg ending, so no definition file is looked up for it.
    for (const std::string name : {"noshaders.prg", "badlink.prg", "no-such-file.prg", "tint"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(s.programs.get(name, true), nullptr);
        EXPECT_FALSE(s.programs.exists(name));
    }
    // Programs made by their shader names directly.
    ShaderParams none;
    std::unique_ptr<I_ShaderProgram> program(
        s.programMaker.create("p", none, std::vector<std::string>{"flat.VS.glsl", "abc.FS.glsl"}));
    EXPECT_NE(program, nullptr);
    // One shader that cannot be made means no program at all.
    EXPECT_EQ(s.programMaker.create("q", none, std::vector<std::string>{"no-such-file.FS.glsl"}),
              nullptr);
}

TEST(ShaderProgramMaker, AProgramThatCannotBeMadeIsWarnedOnceNamingItsFileAndWhy) {
    TestSupport::GLWindow window;
    // A folder of this run's own, so no earlier warning of the same files hides these.
    const TestSupport::TempDir temp;
    std::filesystem::copy(TestSupport::dataPath("matsys/shaders"), temp.path());
    const std::string dir = temp.path() + "/";
    GLSLStores s(dir);
    // write returns the file's path, which the add below passes as the definition path. ghost has
    // no _CODE or _FILES key and no .glsl or .shader ending.
    const std::string ghostly = temp.write("ghostly.cfg", "ghostly_SHADERS == ghost\n");
    // Both listed shaders compile, but together they do not link.
    temp.write("relink.prg", "relink_SHADERS == flat.VS.glsl, unresolved.FS.glsl\n");
    struct Case {
        std::string name, path, warning;
    };
    const Case cases[] = {
        {"noshaders.prg", "",
         "Can't make shader program noshaders from " + dir +
             "noshaders.prg: there is no noshaders_SHADERS key and no shader noshaders defined\n"},
        {"no-such-file.prg", "",
         "Can't make shader program no-such-file from " + dir + "no-such-file.prg: no such file\n"},
        {"tone", "",
         "Can't make shader program tone: without a definition file only a name ending in .prg "
         "says where its shaders are\n"},
        // The linker's own words follow.
        {"relink.prg", "",
         "Can't link shader program relink (shaders flat.VS.glsl, unresolved.FS.glsl): error: "},
        {"ghostly", ghostly,
         "Can't make shader ghost of program ghostly from " + ghostly +
             ": there is no ghost_CODE or ghost_FILES key and the name ends in neither .glsl nor "
             ".shader\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TestSupport::ErrorCapture errors;
        // The store asks its maker again at every request; the warning stays one line.
        for (int i = 0; i < 2; ++i) {
            // Cases with an empty path ask by name through get. The others give add the definition
            // file directly.
            EXPECT_EQ(c.path.empty() ? s.programs.get(c.name, true)
                                     : s.programs.add(c.name, ShaderParams(), c.path),
                      nullptr);
        }
        const std::string text = errors.text();
        EXPECT_EQ(text.rfind("WARNING: " + c.warning, 0), 0u) << text;
        // Each expected warning ends in its own newline, and this check makes it the only newline
        // written.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    }
}

} // namespace
