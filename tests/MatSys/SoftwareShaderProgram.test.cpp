/*
 * Tests the software colour and texture shader programs, which take effect by setting the current
 * GL colour from their color4v parameter. beginUsing sets that colour, and endUsing leaves white.
 * The tests read the colour back with glGetFloatv. Each case runs against both factories in KINDS.
 */
#include "MatSys/SW/SoftwareColorShaderProgram.h"
#include "MatSys/SW/SoftwareTextureShaderProgram.h"

#include "support/GLWindow.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using MatSys::ShaderParams;
using MatSys::SW::SoftwareShaderProgram;

using Factory = std::function<std::unique_ptr<SoftwareShaderProgram>(const ShaderParams&)>;

// The colour and texture programs behave alike; every test runs with both.
const std::vector<std::pair<std::string, Factory>> KINDS = {
    {"colour",
     [](const ShaderParams& p) {
         return std::make_unique<MatSys::SW::SoftwareColorShaderProgram>(p);
     }},
    {"texture",
     [](const ShaderParams& p) {
         return std::make_unique<MatSys::SW::SoftwareTextureShaderProgram>(p);
     }},
};

ShaderParams paramsOf(const std::string& text) {
    ShaderParams params;
    params.add(text);
    return params;
}

// Starts at -1 so a channel the query did not write stands out.
std::vector<float> currentColor() {
    std::vector<float> rgba(4, -1);
    glGetFloatv(GL_CURRENT_COLOR, rgba.data());
    return rgba;
}

void expectColor(const std::vector<float>& want) {
    const std::vector<float> got = currentColor();
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i], want[i], 1e-6) << "channel " << i;
    }
}

TEST(SoftwareShaderProgram, SetsTheColourOfColor4vAndEndsOnWhite) {
    TestSupport::GLWindow window;
    struct Case {
        std::string text;
        std::vector<float> color;
    };
    const float previous[] = {0.1f, 0.2f, 0.3f, 0.4f};
    const Case cases[] = {
        {"color4v:4fv = 0.25, 0.5, 0.75, 1", {0.25f, 0.5f, 0.75f, 1}},
        // Integers are byte channels.
        {"color4v:4iv = FF,80,00,FF", {1, 128 / 255.0f, 0, 1}},
        {"color4v:4iv = 1FF,-1,40,80", {1, 0, 64 / 255.0f, 128 / 255.0f}},
        {"color4v:4f = 0.5,0.5,0.5,0.5", {0.5f, 0.5f, 0.5f, 0.5f}},
        // Missing values are 0.
        {"color4v:4iv = FF", {1, 0, 0, 0}},
        {"tint:4fv = 0,0,0,0", {0.1f, 0.2f, 0.3f, 0.4f}},
    };
    for (const auto& [kind, make] : KINDS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(kind + ": " + c.text);
            // A known non-white colour first, so both the tint case and the white after endUsing
            // can be told apart from it.
            glColor4fv(previous);
            auto program = make(ShaderParams());
            const ShaderParams params = paramsOf(c.text);
            EXPECT_TRUE(program->beginUsing(&params));
            expectColor(c.color);
            program->endUsing();
            expectColor({1, 1, 1, 1});
        }
    }
}

TEST(SoftwareShaderProgram, UsesItsOwnParametersWhenGivenNone) {
    TestSupport::GLWindow window;
    const ShaderParams red = paramsOf("color4v:4fv=1,0,0,1");
    const ShaderParams blue = paramsOf("color4v:4fv=0,0,1,1");
    for (const auto& [kind, make] : KINDS) {
        SCOPED_TRACE(kind);
        auto program = make(red);
        // Both kinds report ID 1.
        EXPECT_EQ(program->getID(), 1u);
        program->beginUsing(nullptr);
        expectColor({1, 0, 0, 1});
        program->beginUsing(&blue);
        expectColor({0, 0, 1, 1});
        // Given parameters applied only to that call; with nullptr, the program's own red is used
        // again.
        program->beginUsing(nullptr);
        expectColor({1, 0, 0, 1});

        // setParams replaces the program's own set, which later calls with nullptr then use.
        EXPECT_TRUE(program->setParams(paramsOf("color4v:4fv=0,1,0,1")));
        program->beginUsing(nullptr);
        expectColor({0, 1, 0, 1});
        EXPECT_NE(program->getParams().find("color4v"), nullptr);
    }
}

} // namespace
