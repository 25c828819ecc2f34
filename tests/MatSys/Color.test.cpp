/*
 * Checks the OpenGL colour and its maker. A made colour holds either all-zero RGBA or the value it
 * was given, and hands out a writable reference to that value. use() makes it the current GL
 * colour, so a quad drawn afterwards takes it. The drawing test builds a GLWindow first, because
 * GL calls need a live context.
 */
#include "MatSys/OGL/Color.h"
#include "MatSys/OGL/ColorMaker.h"

#include "support/FullWindowQuad.h"
#include "support/GLWindow.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Pixel = std::vector<unsigned char>;

TEST(Color, MakerGivesDefaultOrGivenValue) {
    MatSys::OGL::ColorMaker maker;
    std::unique_ptr<MatSys::I_Color> plain(maker.create());
    std::unique_ptr<MatSys::I_Color> orange(maker.create(Util::RGBA(255, 128, 0, 255)));
    EXPECT_EQ(plain->RGBA(), Util::RGBA(0, 0, 0, 0));
    EXPECT_EQ(orange->RGBA(), Util::RGBA(255, 128, 0, 255));

    // The non-const RGBA() returns something assignable, so setting green to 64 here must also
    // show through the const accessor below.
    orange->RGBA().g = 64;
    const MatSys::I_Color& constOrange = *orange;
    EXPECT_EQ(constOrange.RGBA(), Util::RGBA(255, 64, 0, 255));
}

TEST(Color, UseMakesItTheDrawingColour) {
    TestSupport::GLWindow window;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    MatSys::OGL::Color color(Util::RGBA(255, 128, 0, 51));
    color.use();
    GLfloat current[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, current);
    EXPECT_FLOAT_EQ(current[0], 1.0f);
    // 128/255 has no exact float form, so this channel and alpha are compared with a tolerance.
    EXPECT_NEAR(current[1], 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(current[2], 0.0f);
    EXPECT_NEAR(current[3], 51.0f / 255.0f, 1e-6);

    // The window may have no alpha bits, so the pixel is compared without it.
    TestSupport::drawFullWindowQuad();
    const Pixel drawn = window.pixel(64, 64);
    EXPECT_EQ(Pixel(drawn.begin(), drawn.begin() + 3), (Pixel{255, 128, 0}));
}

} // namespace
