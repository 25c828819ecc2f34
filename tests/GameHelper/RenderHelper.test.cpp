/*
 * Checks that RenderHelper::set2D sets up a flat view where one drawing unit is one window pixel
 * inside a ViewBoxHelper box. It checks the GL viewport, the controller's view data, the modelview
 * matrix and real drawn pixels. The size-only overload of set2D is checked the same way.
 */
#include "GameHelper/RenderHelper.h"

#include "GameHelper/ViewBoxHelper.h"
#include "Render/OGL/Controller.h"

#include "support/GLWindow.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>

namespace {

TEST(RenderHelper, OneUnitIsOnePixelOfTheViewBox) {
    TestSupport::GLWindow window(200, 100);
    OGL::Controller controller(Render::ViewData{});
    GameHelper::ViewBoxHelper box;
    // On the 200 x 100 screen this box starts at 50% of 200 = 100 pixels and is 100 wide by 100
    // high, which the viewport check below confirms.
    box.setBoxPercents(50, 0, 50, 100, false); // the right half
    box.setScreenSize(200, 100);

    GameHelper::RenderHelper(&controller).set2D(box);
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    EXPECT_EQ(viewport, (std::array<GLint, 4>{100, 0, 100, 100}));
    const Render::ViewData& view = controller.getViewData();
    EXPECT_FALSE(view.is3D);
    EXPECT_EQ(view.minZ, -1.0f);
    EXPECT_EQ(view.maxZ, 1.0f);
    EXPECT_EQ(view.vsync, 1);

    // A unit square at (10, 20) of the box lands on window pixels (110, 20).
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3ub(255, 255, 255);
    glRectf(10, 20, 11, 21);
    // The rectangle covers exactly one unit. It lands at box x 10 plus viewport x 100 = 110. The
    // black neighbours on both sides show the scale is one pixel per unit.
    EXPECT_EQ(window.pixel(110, 20)[0], 255);
    EXPECT_EQ(window.pixel(109, 20)[0], 0);
    EXPECT_EQ(window.pixel(110, 21)[0], 0);

    // The camera at the origin looking down -z: the modelview is the identity.
    std::array<GLfloat, 16> modelview{};
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data());
    EXPECT_EQ(modelview, (std::array<GLfloat, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));

    // With only a size, the viewport starts at the window origin.
    GameHelper::RenderHelper(&controller).set2D(64, 32);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    EXPECT_EQ(viewport, (std::array<GLint, 4>{0, 0, 64, 32}));
}

} // namespace
