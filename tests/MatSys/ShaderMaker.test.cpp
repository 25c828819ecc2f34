/*
 * Tests that ShaderMaker turns a name into a compiled GL shader, from either a .glsl source file
 * or a .shader definition file in its load folder, and that a ShaderStore built on it keeps only
 * what was made. Each test opens a GLWindow first because shader objects need a current context.
 * The name's ending picks the shader type from the maker's mapping table. An unmapped ending, an
 * unreadable or missing source, an empty definition or a failed compile all give nullptr. The
 * warning test captures error output per case to check that each failure prints one line naming
 * the file and the cause.
 */
#include "MatSys/OGL/ShaderMaker.h"
#include "MatSys/ShaderStore.h"

#include "support/ErrorCapture.h"
#include "support/GLWindow.h"
#include "support/TempDir.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using MatSys::I_Shader;
using MatSys::OGL::ShaderMaker;

// Starts at -1 so that a query which writes nothing reads back as -1, not as a real GL value such
// as 0 or GL_FALSE.
GLint shaderInfo(const I_Shader& shader, GLenum what) {
    GLint value = -1;
    glGetShaderiv(shader.getID(), what, &value);
    return value;
}

std::string sourceOf(const I_Shader& shader) {
    // GL_SHADER_SOURCE_LENGTH counts the terminating null, so the buffer has room for it.
    // glGetShaderSource reports the length without the null, and the resize then drops that byte.
    std::string text(shaderInfo(shader, GL_SHADER_SOURCE_LENGTH), '\0');
    GLsizei length = 0;
    glGetShaderSource(shader.getID(), static_cast<GLsizei>(text.size()), &length, text.data());
    text.resize(length);
    return text;
}

TEST(ShaderMaker, MakesShadersFromFilesAndDefinitions) {
    TestSupport::GLWindow window;
    struct Case {
        std::string name;
        GLenum type; // 0: no shader
    };
    // A .glsl name is compiled from that file, and a .shader name from the keys inside that
    // definition file. The .VS or .FS before the extension gives the expected type.
    const Case cases[] = {
        {"flat.VS.glsl", GL_VERTEX_SHADER},
        {"abc.FS.glsl", GL_FRAGMENT_SHADER},
        // CODE of a definition file.
        {"glow.FS.shader", GL_FRAGMENT_SHADER},
        // FILES of a definition file.
        {"generic.VS.shader", GL_VERTEX_SHADER},
        {"split.FS.shader", GL_FRAGMENT_SHADER},
        {"nothing.FS.shader", 0},
        {"missingfile.FS.shader", 0},
        {"no-such-file.FS.shader", 0},
        {"no-such-file.VS.glsl", 0},
        {"broken.FS.glsl", 0},
        // Neither a source file nor a definition file.
        {"flat.VS", 0},
    };
    // The folder is given here without a trailing slash and with one in the next test, and the
    // same fixture files resolve both ways.
    ShaderMaker maker(TestSupport::dataPath("matsys/shaders"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // create returns a new shader or nullptr, and the unique_ptr owns whichever it gets.
        std::unique_ptr<I_Shader> shader(maker.create(c.name));
        if (c.type == 0) {
            EXPECT_EQ(shader, nullptr);
            continue;
        }
        // ASSERT returns from the whole test, so a missing shader here also skips every later
        // case.
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shaderInfo(*shader, GL_SHADER_TYPE), static_cast<GLint>(c.type));
        // Only a compiled shader is handed out, so its status must already be GL_TRUE when create
        // returns.
        EXPECT_EQ(shaderInfo(*shader, GL_COMPILE_STATUS), GL_TRUE);
    }
}

TEST(ShaderMaker, SourcesAreTheCodeThenEachFileInOrder) {
    TestSupport::GLWindow window;
    ShaderMaker maker(TestSupport::dataPath("matsys/shaders") + "/");
    // The file's own keys win over CODE and FILES; the empty file is passed over.
    std::unique_ptr<I_Shader> shader(maker.create("split.FS.shader"));
    ASSERT_NE(shader, nullptr);
    // The CODE text comes first and the file's text after it, joined with nothing added between
    // them, so 'uniform vec4 glow;' runs straight into 'void main()'.
    EXPECT_EQ(sourceOf(*shader), "uniform vec4 glow;void main() {\n    gl_FragColor = glow;\n}\n");

    // This overload takes inline code and a list of files. With an empty list the source is the
    // code alone.
    std::unique_ptr<I_Shader> inlineOnly(maker.create("glow.FS", "void main() {}", {}));
    ASSERT_NE(inlineOnly, nullptr);
    EXPECT_EQ(sourceOf(*inlineOnly), "void main() {}");
}

TEST(ShaderMaker, TheNameEndingDecidesTheType) {
    TestSupport::GLWindow window;
    // An empty load folder is enough, since every shader below is built from inline code.
    ShaderMaker maker("");
    std::vector<std::string> types;
    maker.getTypeStrings(types);
    // The default table maps .VS and .FS, listed in that order.
    EXPECT_EQ(types, (std::vector<std::string>{".VS", ".FS"}));
    EXPECT_EQ(maker.nameToType("water.VS"), static_cast<unsigned int>(GL_VERTEX_SHADER));
    EXPECT_EQ(maker.nameToType("water.FS"), static_cast<unsigned int>(GL_FRAGMENT_SHADER));
    // The match is case-sensitive: .vs maps to no type, which is reported as 0.
    EXPECT_EQ(maker.nameToType("water.vs"), 0u);

    // defineTypeMappings replaces the whole table rather than adding to it, so afterwards .VS maps
    // to nothing.
    maker.defineTypeMappings({{".vert", GL_VERTEX_SHADER}, {".frag", GL_FRAGMENT_SHADER}});
    types.clear();
    maker.getTypeStrings(types);
    EXPECT_EQ(types, (std::vector<std::string>{".vert", ".frag"}));
    EXPECT_EQ(maker.nameToType("water.VS"), 0u);
    // A name with an unmapped ending gives nullptr even though its code would compile.
    EXPECT_EQ(maker.create("water.VS", "void main() {}", {}), nullptr);
    std::unique_ptr<I_Shader> shader(maker.create("water.frag", "void main() {}", {}));
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shaderInfo(*shader, GL_SHADER_TYPE), GL_FRAGMENT_SHADER);
}

TEST(ShaderMaker, UnreadableSourceGivesNoShader) {
    TestSupport::GLWindow window;
    TestSupport::TempDir dir;
    // This is the one readable source in the folder. The other names below do not exist.
    dir.write("a.FS.glsl", "void main() {}\n");
    ShaderMaker maker(dir.path());
    // A folder where a source file should be.
    EXPECT_EQ(maker.create("x.FS", "", {"."}), nullptr);
    // One unreadable entry fails the whole shader, even though a.FS.glsl on its own is readable.
    EXPECT_EQ(maker.create("x.FS", "", {"a.FS.glsl", "gone.glsl"}), nullptr);
    // File names in the list resolve against the maker's load folder.
    std::unique_ptr<I_Shader> shader(maker.create("x.FS", "", {"a.FS.glsl"}));
    EXPECT_NE(shader, nullptr);
}

TEST(ShaderMaker, AShaderThatCannotBeMadeIsWarnedOnceWithItsFileAndWhy) {
    TestSupport::GLWindow window;
    // A folder of this run's own, so no earlier warning of the same files hides these.
    const TestSupport::TempDir temp;
    std::filesystem::copy(TestSupport::dataPath("matsys/shaders"), temp.path());
    const std::string dir = temp.path() + "/";
    ShaderMaker maker(dir);
    MatSys::ShaderStore store(&maker);
    const std::pair<std::string, std::string> cases[] = {
        // The compiler's own words follow; llvmpipe names the line and the token.
        {"broken.FS.glsl", "Can't compile shader " + dir + "broken.FS.glsl: 0:4(1): error: "},
        {"no-such-file.VS.glsl",
         "Can't load shader source " + dir + "no-such-file.VS.glsl: no such file"},
        {"odd.glsl", "Can't make shader " + dir +
                         "odd.glsl: the name odd ends in none of .VS, .FS, which give the "
                         "shader's kind"},
        {"missingfile.FS.shader",
         "Can't load shader source " + dir + "no-such-file.txt: no such file"},
        {"no-such-file.FS.shader",
         "Can't read shader definition " + dir + "no-such-file.FS.shader: no such file"},
        {"nothing.FS.shader", "Can't make shader nothing.FS from " + dir +
                                  "nothing.FS.shader: there is no CODE, FILES, nothing.FS_CODE "
                                  "or nothing.FS_FILES key"},
    };
    for (const auto& [name, warning] : cases) {
        SCOPED_TRACE(name);
        // Capture is scoped to this loop iteration, so each case's text holds only its own
        // warning.
        const TestSupport::ErrorCapture errors;
        // The store asks its maker again at every request; the warning stays one line.
        EXPECT_EQ(store.get(name, true), nullptr);
        EXPECT_EQ(store.get(name, true), nullptr);
        const std::string text = errors.text();
        // rfind from position 0 is a starts-with test. The warning must open the captured text,
        // and the compiler's own message may follow it.
        EXPECT_EQ(text.rfind("WARNING: " + warning, 0), 0u) << text;
        // The first newline must be the final character, so both requests together wrote exactly
        // one line.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    }
}

TEST(ShaderStore, MakesGLSLShadersOnceThroughTheMaker) {
    TestSupport::GLWindow window;
    ShaderMaker maker(TestSupport::dataPath("matsys/shaders"));
    MatSys::ShaderStore store(&maker);
    I_Shader* shader = store.get("flat.VS.glsl", true);
    ASSERT_NE(shader, nullptr);
    // add on a name that is already stored returns the cached shader instead of making another
    // one.
    EXPECT_EQ(store.add("flat.VS.glsl"), shader);
    EXPECT_EQ(store.get("broken.FS.glsl", true), nullptr);
    // A failed make leaves no entry behind, so exists stays false.
    EXPECT_FALSE(store.exists("broken.FS.glsl"));
    std::vector<std::string> types;
    // The store passes type strings through from its maker.
    store.getTypeStrings(types);
    EXPECT_EQ(types, (std::vector<std::string>{".VS", ".FS"}));
}

} // namespace
