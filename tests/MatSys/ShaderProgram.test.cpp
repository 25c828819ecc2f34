/*
 * Tests OGL::ShaderProgram: linking shaders made by ShaderMaker, loading ShaderParams into
 * uniforms when the program is used, and the compile and link failure paths. Linked makes each
 * named shader from the data folder, links them into one program, and reads uniform values back
 * with glGetUniform*. beginUsing makes the program current and loads the given parameters, or the
 * program's own set when given nullptr. endUsing sets the current program back to 0. The last test
 * runs without a context and checks that nothing is made.
 */
#include "MatSys/OGL/ShaderProgram.h"
#include "MatSys/OGL/Shader.h"
#include "MatSys/OGL/ShaderMaker.h"
#include "MatSys/ShaderParams.h"

#include "support/GLWindow.h"
#include "support/TempDir.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using MatSys::ShaderParams;
using MatSys::OGL::ShaderProgram;

ShaderParams paramsOf(const std::vector<std::string>& texts) {
    ShaderParams params;
    params.add(texts);
    return params;
}

// Shaders made from the fixtures, kept alive for the program linked from them.
struct Linked {
    // A name that makes no shader still adds a null entry, and that entry is passed on to link.
    explicit Linked(const std::vector<std::string>& names)
        : maker(TestSupport::dataPath("matsys/shaders")) {
        for (const std::string& name : names) {
            shaders.emplace_back(maker.create(name));
        }
        std::vector<MatSys::I_Shader*> raw;
        for (const auto& shader : shaders) {
            raw.push_back(shader.get());
        }
        std::string errorText;
        // errorText carries the link failure message and is printed by the expectation.
        linked = program.link(raw, errorText);
        EXPECT_TRUE(linked) << errorText;
    }

    std::vector<float> floats(const std::string& uniform, int n) const {
        // The -99 fill marks slots the query did not write. Only the first n values are returned.
        std::vector<float> out(16, -99);
        glGetUniformfv(program.getID(), glGetUniformLocation(program.getID(), uniform.c_str()),
                       out.data());
        out.resize(n);
        return out;
    }
    std::vector<int> ints(const std::string& uniform, int n) const {
        std::vector<int> out(16, -99);
        glGetUniformiv(program.getID(), glGetUniformLocation(program.getID(), uniform.c_str()),
                       out.data());
        out.resize(n);
        return out;
    }

    // Members are destroyed in reverse order, so the program goes before the shaders it was linked
    // from, and those go before the maker.
    MatSys::OGL::ShaderMaker maker;
    std::vector<std::unique_ptr<MatSys::I_Shader>> shaders;
    ShaderProgram program;
    bool linked = false;
};

GLint currentProgram() {
    GLint id = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &id);
    return id;
}

TEST(ShaderProgram, LoadsEveryKindOfParameterIntoItsUniform) {
    TestSupport::GLWindow window;
    Linked l({"flat.VS.glsl", "uniforms.FS.glsl"});
    ASSERT_TRUE(l.linked);
    // Linking alone does not make the program current.
    EXPECT_EQ(currentProgram(), 0);

    // i2's A,B are hexadecimal and read back as 10,11. v types fill array elements in turn, so
    // fv2's four values split into fv2[0]=1,2 and fv2[1]=3,4.
    const ShaderParams params = paramsOf({
        "f1:1f=1.5",
        "f3:3f=1,2,3",
        "i2:2i=A,B",
        "i4:4i=1,2,3,-4",
        "fv2:2fv=1,2,3,4",
        "fv4:4fv=0.5,0.25,0.125,1",
        "iv1:1iv=7,8,9",
        "iv3:3iv=1,2,3,4,5,6",
        "tex:sampler2D=3",
    });
    ASSERT_TRUE(l.program.beginUsing(&params));
    EXPECT_EQ(currentProgram(), static_cast<GLint>(l.program.getID()));

    EXPECT_EQ(l.floats("f1", 1), std::vector<float>({1.5f}));
    EXPECT_EQ(l.floats("f3", 3), std::vector<float>({1, 2, 3}));
    EXPECT_EQ(l.ints("i2", 2), std::vector<int>({10, 11}));
    EXPECT_EQ(l.ints("i4", 4), std::vector<int>({1, 2, 3, -4}));
    EXPECT_EQ(l.floats("fv2[0]", 2), std::vector<float>({1, 2}));
    EXPECT_EQ(l.floats("fv2[1]", 2), std::vector<float>({3, 4}));
    EXPECT_EQ(l.floats("fv4", 4), std::vector<float>({0.5f, 0.25f, 0.125f, 1}));
    EXPECT_EQ(l.ints("iv1[0]", 1), std::vector<int>({7}));
    EXPECT_EQ(l.ints("iv1[2]", 1), std::vector<int>({9}));
    // iv3[1] is the second 3-vector, which holds the values 4,5,6.
    EXPECT_EQ(l.ints("iv3[1]", 3), std::vector<int>({4, 5, 6}));
    EXPECT_EQ(l.ints("tex", 1), std::vector<int>({3}));
    // No parameter names it: the shader's own initial value stays.
    EXPECT_EQ(l.floats("keep", 4), std::vector<float>({0.25f, 0.5f, 0.75f, 1}));

    l.program.endUsing();
    EXPECT_EQ(currentProgram(), 0);
    // Loading every kind of parameter left no GL error behind.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(ShaderProgram, StopsAtTheFirstParameterItCannotLoad) {
    TestSupport::GLWindow window;
    struct Case {
        std::vector<std::string> params;
        bool result;
        float a, c;
    };
    // a, b and c come in name order. When one of them fails, a has already been loaded and the
    // ones after it have not.
    const Case cases[] = {
        {{"a:1f=1", "c:1f=3"}, true, 1, 3},
        // b is no uniform of the program: c, after it, is not loaded.
        {{"a:1f=1", "b:1f=2", "c:1f=3"}, false, 1, 0},
        {{"a:1f=1", "c:1x=3"}, false, 1, 0},
        {{"a:1x=1", "c:1f=3"}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.params));
        Linked l({"flat.VS.glsl", "abc.FS.glsl"});
        const ShaderParams params = paramsOf(c.params);
        EXPECT_EQ(l.program.beginUsing(&params), c.result);
        // The program stays current even when loading stops early.
        EXPECT_EQ(currentProgram(), static_cast<GLint>(l.program.getID()));
        EXPECT_EQ(l.floats("a", 1)[0], c.a);
        EXPECT_EQ(l.floats("c", 1)[0], c.c);
        l.program.endUsing();
    }
}

TEST(ShaderProgram, UsesItsOwnParametersWhenGivenNone) {
    TestSupport::GLWindow window;
    ShaderProgram unlinked;
    EXPECT_EQ(unlinked.getID(), 0u);
    // A program that was never linked has ID 0, and beginUsing fails.
    EXPECT_FALSE(unlinked.beginUsing(nullptr));
    EXPECT_TRUE(unlinked.getParams().empty());

    Linked l({"flat.VS.glsl", "abc.FS.glsl"});
    EXPECT_TRUE(l.program.getParams().empty());
    EXPECT_TRUE(l.program.setParams(paramsOf({"a:1f=1"})));

    ASSERT_TRUE(l.program.beginUsing(nullptr));
    EXPECT_EQ(l.floats("a", 1)[0], 1);
    const ShaderParams given = paramsOf({"a:1f=2"});
    // Given parameters are used for this call only.
    ASSERT_TRUE(l.program.beginUsing(&given));
    EXPECT_EQ(l.floats("a", 1)[0], 2);
    ASSERT_TRUE(l.program.beginUsing(nullptr));
    EXPECT_EQ(l.floats("a", 1)[0], 1);
    // The given set was not stored: the program's own a is still 1.
    EXPECT_EQ(l.program.getParams().find("a")->getFloats()[0], 1);
}

TEST(ShaderProgram, FailedCompileOrLinkGivesNothingToUse) {
    TestSupport::GLWindow window;
    MatSys::OGL::Shader broken(GL_FRAGMENT_SHADER,
                               {"#version 120\n", "void main() { gl_FragColor = vec4(1.0) }\n"});
    std::string errorText;
    // compile returns false and puts the compiler's message into errorText.
    EXPECT_FALSE(broken.compile(errorText));
    EXPECT_FALSE(errorText.empty());

    MatSys::OGL::ShaderMaker maker(TestSupport::dataPath("matsys/shaders"));
    std::unique_ptr<MatSys::I_Shader> vertex(maker.create("flat.VS.glsl"));
    // This shader compiles on its own and fails only at link time, as the next expectations check.
    std::unique_ptr<MatSys::I_Shader> unresolved(maker.create("unresolved.FS.glsl"));
    ASSERT_NE(vertex, nullptr);
    ASSERT_NE(unresolved, nullptr);
    ShaderProgram program;
    errorText.clear();
    EXPECT_FALSE(program.link({vertex.get(), unresolved.get()}, errorText));
    EXPECT_FALSE(errorText.empty());
    // A failed link leaves the ID at 0, so beginUsing has nothing to make current.
    EXPECT_EQ(program.getID(), 0u);
    EXPECT_FALSE(program.beginUsing(nullptr));
    EXPECT_EQ(currentProgram(), 0);
}

TEST(ShaderProgram, WithoutShaderSupportNothingIsMade) {
    // No context, so the extension loader knows of no shader objects and has no entry points.
    ASSERT_FALSE(GLEW_ARB_shader_objects);

    MatSys::OGL::ShaderMaker maker(TestSupport::dataPath("matsys/shaders"));
    // Without shader objects, create gives nullptr instead of a shader.
    EXPECT_EQ(maker.create("flat.VS.glsl"), nullptr);
    ShaderProgram program;
    std::string errorText;
    EXPECT_FALSE(program.link({}, errorText));
    // link names the call that failed in errorText.
    EXPECT_EQ(errorText, "ShaderProgram::link - glCreateProgram failed");
    EXPECT_FALSE(program.beginUsing(nullptr));
    // endUsing must still return normally with no context.
    program.endUsing();
}

} // namespace
