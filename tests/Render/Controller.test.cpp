/*
 * Tests OGL::Controller against a real GL context from GLWindow, reading GL state back after each
 * call and comparing it with matrices worked out separately by perspective and ortho. The tests
 * cover construction without a context, ability checks with and without extensions, the vertex
 * array and render buffer factories, and view data (viewport, projection, depth test, keep values,
 * push and pop, swap interval). They also cover fog, blending, the camera matrix, point projection
 * and pick rays, and copying, showing and blitting pixels. A GLWindow is made before any call that
 * touches GL; only the constructor and getters run without one.
 */
#include "Render/OGL/Controller.h"
#include "Render/I_SwapControl.h"
#include "Render/OGL/VertexArray.h"
#include "Render/OGL/VertexBufferObject.h"
#include "Util/RGBA.h"
#include "support/GLWindow.h"
#include "support/Views.h"

#include <GL/glew.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using Matrix = std::array<float, 16>;
using Vec = MathStuff::Vector3<float>;

// Written out from the definitions of a perspective and an orthographic projection, so the
// expectations do not come from the functions the controller calls.
Matrix perspective(double fovDeg, double aspect, double n, double f) {
    // c is the cotangent of half the field of view (fovDeg * pi / 360 is half the angle in
    // radians), so 90 degrees gives c = 1. The matrix is column-major: m[11] = -1 moves -z into w,
    // and m[14] holds the depth offset.
    const double c = 1.0 / std::tan(fovDeg * std::numbers::pi / 360.0);
    Matrix m{};
    m[0] = float(c / aspect);
    m[5] = float(c);
    m[10] = float((f + n) / (n - f));
    m[11] = -1.0f;
    m[14] = float(2.0 * f * n / (n - f));
    return m;
}

// Column-major, like glGetFloatv returns it, so the translation sits in m[12] to m[14].
Matrix ortho(double l, double r, double b, double t, double n, double f) {
    Matrix m{};
    m[0] = float(2.0 / (r - l));
    m[5] = float(2.0 / (t - b));
    m[10] = float(-2.0 / (f - n));
    m[12] = float(-(r + l) / (r - l));
    m[13] = float(-(t + b) / (t - b));
    m[14] = float(-(f + n) / (f - n));
    m[15] = 1.0f;
    return m;
}

Matrix glMatrix(GLenum which) {
    Matrix m{};
    glGetFloatv(which, m.data());
    return m;
}

std::array<GLint, 4> glViewportNow() {
    std::array<GLint, 4> v{};
    glGetIntegerv(GL_VIEWPORT, v.data());
    return v;
}

GLint glInt(GLenum which) {
    GLint v = 0;
    glGetIntegerv(which, &v);
    return v;
}

// Compares element by element with a fixed 1e-5 tolerance, and the message names the element that
// differs.
void expectMatrixNear(const Matrix& expected, const Matrix& actual) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(expected[i], actual[i], 1e-5f) << "element " << i;
    }
}

void expectVecNear(const Vec& expected, const Vec& actual, float tolerance) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

MathStuff::Orientation<float> camera(Vec position, Vec direction, Vec up) {
    MathStuff::Orientation<float> o;
    o.position = position;
    o.direction = direction;
    o.up = up;
    // A scale of 3 on every axis would show up in the matrix if the controller used it.
    o.scale = Vec(3.0f, 3.0f, 3.0f); // must be ignored
    return o;
}

using Pixel = std::vector<unsigned char>;

// No GLWindow exists here, so the constructor and getters must only store data; perspectiveView
// gives a 90 degree field of view.
TEST(ControllerTest, IsBuiltBeforeAnyContextExists) {
    const Render::ViewData v = TestSupport::perspectiveView(640, 480);
    OGL::Controller controller(v);
    EXPECT_EQ(controller.getViewData().width, 640);
    EXPECT_EQ(controller.getViewData().fov, 90.0f);
    EXPECT_NE(controller.getRenderQueue(), nullptr);
}

TEST(ControllerTest, AbilitiesOfTheDriver) {
    TestSupport::GLWindow window;
    OGL::Controller controller(TestSupport::perspectiveView(128, 128));
    // With the full driver abilities 0 to 5 are all reported; 6 and -1 lie outside that range and
    // give false.
    for (int ability = 0; ability <= 5; ++ability) {
        EXPECT_TRUE(controller.haveAbility(ability)) << ability;
    }
    EXPECT_FALSE(controller.haveAbility(6));
    EXPECT_FALSE(controller.haveAbility(-1));
}

TEST(ControllerTest, WithoutBufferObjectsAbilitiesAreFalseAndArraysLiveInClientMemory) {
    // Mesa warns that some of these cannot be disabled, but it stops advertising them, and the
    // advertised extensions are what the abilities go by.
    setenv("MESA_EXTENSION_OVERRIDE",
           "-GL_ARB_shader_objects -GL_ARB_texture_non_power_of_two -GL_EXT_framebuffer_object "
           "-GL_ARB_vertex_buffer_object -GL_EXT_pixel_buffer_object -GL_EXT_framebuffer_blit",
           1);
    TestSupport::GLWindow window;
    OGL::Controller controller(TestSupport::perspectiveView(128, 128));
    for (int ability = 0; ability <= 5; ++ability) {
        EXPECT_FALSE(controller.haveAbility(ability)) << ability;
    }
    // Without buffer objects the factory still returns an array of the requested size, held in
    // client memory.
    std::unique_ptr<Render::I_VertexArray> array(controller.createVertexArray(240, true));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->getBufferSize(), 240);
    EXPECT_NE(dynamic_cast<OGL::VertexArray*>(array.get()), nullptr);
    EXPECT_EQ(dynamic_cast<OGL::VertexBufferObject*>(array.get()), nullptr);
    // Without a blit entry point the blit must not call through a null pointer.
    controller.blit(0, 0, 8, 8, 16, 16, 24, 24);
}

TEST(ControllerTest, VertexArraysAreBufferObjectsWhenTheDriverHasThem) {
    TestSupport::GLWindow window;
    OGL::Controller controller(TestSupport::perspectiveView(128, 128));
    for (bool writeOnly : {true, false}) {
        std::unique_ptr<Render::I_VertexArray> array(controller.createVertexArray(240, writeOnly));
        ASSERT_NE(array, nullptr);
        EXPECT_EQ(array->getBufferSize(), 240);
        EXPECT_NE(dynamic_cast<OGL::VertexBufferObject*>(array.get()), nullptr);
    }
    // A negative size gives null instead of an array.
    EXPECT_EQ(controller.createVertexArray(-1, true), nullptr);
}

// A zero width and a width of 1 << 30 both give null, so the factory hands back only buffers that
// report valid.
TEST(ControllerTest, RenderBufferFactoryReturnsOnlyCompleteBuffers) {
    TestSupport::GLWindow window;
    OGL::Controller controller(TestSupport::perspectiveView(128, 128));
    std::unique_ptr<Render::I_RenderBuffer> good(
        controller.createRenderBuffer(64, 32, Render::I_RenderBuffer::RBUF_FB_RGBA, 0));
    ASSERT_NE(good, nullptr);
    EXPECT_TRUE(good->isValid());
    EXPECT_EQ(controller.createRenderBuffer(0, 32, Render::I_RenderBuffer::RBUF_FB_RGBA, 0),
              nullptr);
    EXPECT_EQ(controller.createRenderBuffer(1 << 30, 32, Render::I_RenderBuffer::RBUF_FB_RGB, 0),
              nullptr);
}

TEST(ControllerTest, InitSetsUpCullingAndSwitchesLightingOff) {
    TestSupport::GLWindow window;
    // Each setting starts opposite to what init should leave, so every expectation shows a change
    // made by init.
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glDisable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    OGL::Controller controller(TestSupport::perspectiveView(128, 128));
    controller.init();
    EXPECT_EQ(glInt(GL_FRONT_FACE), GL_CCW);
    EXPECT_EQ(glInt(GL_CULL_FACE_MODE), GL_BACK);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST(ControllerTest, PerspectiveViewData) {
    // The window is 160 x 120 but the viewport comes from the view data, giving (10, 20, 100, 50);
    // 60 degrees times xScale 1.5 gives a 90 degree angle at aspect 100 / 50 = 2, with near 1 and
    // far 100.
    TestSupport::GLWindow window(160, 120);
    OGL::Controller controller(Render::ViewData{});
    Render::ViewData v = TestSupport::perspectiveView(100, 50);
    v.x = 10;
    v.y = 20;
    v.fov = 60.0f;
    v.xScale = 1.5f; // zooms the vertical angle to 90 degrees
    glDisable(GL_DEPTH_TEST);
    controller.setViewData(v);
    EXPECT_EQ(glViewportNow(), (std::array<GLint, 4>{10, 20, 100, 50}));
    expectMatrixNear(perspective(90.0, 2.0, 1.0, 100.0), glMatrix(GL_PROJECTION_MATRIX));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    // setViewData leaves the projection matrix current.
    EXPECT_EQ(glInt(GL_MATRIX_MODE), GL_PROJECTION);
}

TEST(ControllerTest, OrthographicViewData) {
    struct Case {
        float xScale, yScale, minZ;
        Matrix expected;
    };
    // 100 x 50 pixels, far plane 100.
    const Case cases[] = {
        {1.0f, 1.0f, 0.0f, ortho(0, 100, 0, 50, -1, 100)},
        {2.0f, 1.5f, 5.0f, ortho(-100, 200, -25, 75, 5, 100)},
    };
    TestSupport::GLWindow window;
    for (const Case& c : cases) {
        OGL::Controller controller(Render::ViewData{});
        Render::ViewData v = TestSupport::flatView(100, 50);
        v.xScale = c.xScale;
        v.yScale = c.yScale;
        v.minZ = c.minZ;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glEnable(GL_DEPTH_TEST);
        controller.setViewData(v);
        expectMatrixNear(c.expected, glMatrix(GL_PROJECTION_MATRIX));
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    }
}

TEST(ControllerTest, UnscaledOrthographicViewMapsOneUnitToOnePixel) {
    TestSupport::GLWindow window;
    OGL::Controller controller(Render::ViewData{});
    controller.setViewData(TestSupport::flatView(128, 128));
    controller.setCamera(camera({0, 0, 0}, {0, 0, -1}, {0, 1, 0}));
    const Vec p = controller.projectPoint(Vec(10.0f, 20.0f, 0.0f));
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_NEAR(p.y, 20.0f, 1e-4f);
}

TEST(ControllerTest, KeepValuesLeaveTheViewportAndReapplyTheProjection) {
    struct Case {
        int vsync;
        int vsyncAfter;
    };
    // Everything at its keep value, and only vsync switched off.
    const Case cases[] = {{-1, 1}, {0, 0}};
    TestSupport::GLWindow window;
    for (const Case& c : cases) {
        Render::ViewData start = TestSupport::perspectiveView(128, 128);
        start.minZ = 2.0f;
        start.maxZ = 50.0f;
        start.vsync = 1;
        OGL::Controller controller(start);
        controller.setViewData(start);
        glViewport(1, 2, 3, 4);

        // A default-constructed ViewData keeps the stored size, position and depth planes, but the
        // view still ends up orthographic, as is3D shows below.
        Render::ViewData keep;
        keep.vsync = c.vsync;
        controller.setViewData(keep);

        EXPECT_EQ(glViewportNow(), (std::array<GLint, 4>{1, 2, 3, 4}));
        // The stored near plane is 2, but an orthographic view takes its near plane only
        // from the argument.
        expectMatrixNear(ortho(0, 128, 0, 128, -1, 50), glMatrix(GL_PROJECTION_MATRIX));
        EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_FALSE(controller.getViewData().is3D);
        EXPECT_EQ(controller.getViewData().minZ, 2.0f);
        // vsync -1 keeps the stored 1, while 0 is applied.
        EXPECT_EQ(controller.getViewData().vsync, c.vsyncAfter);
    }
}

TEST(ControllerTest, TheVsyncFlagReachesTheSwapControlAsAnInterval) {
    struct Swaps : Render::I_SwapControl {
        void setSwapInterval(int interval) override { intervals.push_back(interval); }
        std::vector<int> intervals;
    };
    TestSupport::GLWindow window;
    Swaps swaps;
    Render::ViewData start = TestSupport::perspectiveView(128, 128);
    start.vsync = 1;
    OGL::Controller controller(start, &swaps);
    controller.init();
    // The keep value asks for nothing; any other non-zero flag means one refresh per frame.
    for (int vsync : {-1, 0, 5}) {
        Render::ViewData v;
        v.vsync = vsync;
        controller.setViewData(v);
    }
    // init sends the first 1, -1 sends nothing, 0 sends 0, and 5 is sent as 1.
    EXPECT_EQ(swaps.intervals, (std::vector<int>{1, 0, 1}));
}

TEST(ControllerTest, PopRestoresThePushedViewportProjectionAndMode) {
    TestSupport::GLWindow window;
    OGL::Controller controller(Render::ViewData{});
    controller.setViewData(TestSupport::perspectiveView(128, 128));
    // The stack holds the 128 x 128 perspective view, which the pop below must bring back with its
    // viewport, projection, depth test and far plane.
    controller.pushViewData();

    Render::ViewData flat = TestSupport::flatView(50, 40);
    flat.x = 10;
    flat.y = 10;
    flat.maxZ = 7.0f;
    controller.setViewData(flat);
    ASSERT_EQ(glViewportNow(), (std::array<GLint, 4>{10, 10, 50, 40}));

    controller.popViewData();
    EXPECT_EQ(glViewportNow(), (std::array<GLint, 4>{0, 0, 128, 128}));
    expectMatrixNear(perspective(90.0, 1.0, 1.0, 100.0), glMatrix(GL_PROJECTION_MATRIX));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(controller.getViewData().is3D);
    EXPECT_EQ(controller.getViewData().maxZ, 100.0f);

    // The stack is empty again: another pop changes nothing.
    glViewport(1, 2, 3, 4);
    controller.popViewData();
    EXPECT_EQ(glViewportNow(), (std::array<GLint, 4>{1, 2, 3, 4}));
    expectMatrixNear(perspective(90.0, 1.0, 1.0, 100.0), glMatrix(GL_PROJECTION_MATRIX));
}

// Start and end are percentages of maxZ, so 50 and 100 give 100 and 200; the colour bytes are
// divided by 255, so 51 gives 0.2 and 102 gives 0.4.
TEST(ControllerTest, FogParametersArePercentagesOfTheFarPlane) {
    TestSupport::GLWindow window;
    Render::ViewData v = TestSupport::perspectiveView(128, 128);
    v.maxZ = 200.0f;
    OGL::Controller controller(v);
    controller.setFogParams(50.0f, 100.0f, Util::RGBA(255, 0, 51, 102));

    GLfloat start = 0, end = 0;
    std::array<GLfloat, 4> colour{};
    glGetFloatv(GL_FOG_START, &start);
    glGetFloatv(GL_FOG_END, &end);
    glGetFloatv(GL_FOG_COLOR, colour.data());
    EXPECT_FLOAT_EQ(start, 100.0f);
    EXPECT_FLOAT_EQ(end, 200.0f);
    EXPECT_EQ(glInt(GL_FOG_MODE), GL_LINEAR);
    EXPECT_FLOAT_EQ(colour[0], 1.0f);
    EXPECT_FLOAT_EQ(colour[1], 0.0f);
    EXPECT_FLOAT_EQ(colour[2], 0.2f);
    EXPECT_FLOAT_EQ(colour[3], 0.4f);

    controller.setFog(true);
    EXPECT_TRUE(glIsEnabled(GL_FOG));
    controller.setFog(false);
    EXPECT_FALSE(glIsEnabled(GL_FOG));
}

TEST(ControllerTest, BlendingAndAlphaTestGoTogether) {
    TestSupport::GLWindow window;
    OGL::Controller controller(TestSupport::perspectiveView(128, 128));
    // Each pass starts from the opposite state and a reset blend function, so the expected
    // SRC_ALPHA / ONE_MINUS_SRC_ALPHA and the ALWAYS alpha test must be set by setBlending in both
    // directions.
    for (bool on : {true, false}) {
        if (on) {
            glDisable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
        } else {
            glEnable(GL_BLEND);
            glEnable(GL_ALPHA_TEST);
        }
        glBlendFunc(GL_ONE, GL_ZERO);
        controller.setBlending(on);
        EXPECT_EQ(glIsEnabled(GL_BLEND), on);
        EXPECT_EQ(glIsEnabled(GL_ALPHA_TEST), on);
        EXPECT_EQ(glInt(GL_BLEND_SRC), GL_SRC_ALPHA);
        EXPECT_EQ(glInt(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
        EXPECT_EQ(glInt(GL_ALPHA_TEST_FUNC), GL_ALWAYS);
    }
}

TEST(ControllerTest, CameraMatchesLookAtForOrthonormalAxes) {
    struct Case {
        Vec position, direction, up;
    };
    const float h = std::sqrt(0.5f);
    const Case cases[] = {
        {{1, 2, 3}, {0, 0, -1}, {0, 1, 0}},
        {{-4, 0.5f, 2}, {1, 0, 0}, {0, 1, 0}},
        {{0, 10, 0}, {0, -h, -h}, {0, h, -h}},
    };
    TestSupport::GLWindow window;
    OGL::Controller controller(TestSupport::perspectiveView(128, 128));
    for (const Case& c : cases) {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // The reference matrix comes from gluLookAt aimed at position + direction; the third case
        // looks down at 45 degrees.
        const Vec at = c.position + c.direction;
        gluLookAt(c.position.x, c.position.y, c.position.z, at.x, at.y, at.z, c.up.x, c.up.y,
                  c.up.z);
        const Matrix expected = glMatrix(GL_MODELVIEW_MATRIX);

        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The projection is translated so that a setCamera writing to the wrong matrix would leave
        // the modelview unchanged and fail.
        glTranslatef(5, 5, 5); // setCamera must replace the modelview, not this one
        controller.setCamera(camera(c.position, c.direction, c.up));
        EXPECT_EQ(glInt(GL_MATRIX_MODE), GL_MODELVIEW);
        expectMatrixNear(expected, glMatrix(GL_MODELVIEW_MATRIX));
    }
}

TEST(ControllerTest, CameraTakesUpAsGiven) {
    TestSupport::GLWindow window;
    OGL::Controller controller(TestSupport::perspectiveView(128, 128));
    // The up vector has length 2 and the expected matrix keeps that factor, so the axes are not
    // normalised.
    controller.setCamera(camera({1, 2, 3}, {0, 0, -1}, {0, 2, 0}));
    // Side = up x back = (2, 0, 0); rows (2,0,0), (0,2,0), (0,0,1), then translated by -P.
    expectMatrixNear(Matrix{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, -2, -4, -3, 1},
                     glMatrix(GL_MODELVIEW_MATRIX));
}

TEST(ControllerTest, ProjectPointGivesWindowCoordinatesAndDepth) {
    TestSupport::GLWindow window;
    OGL::Controller controller(Render::ViewData{});
    controller.setViewData(TestSupport::perspectiveView(128, 128)); // 90 degrees, near 1, far 100
    controller.setCamera(camera({1, 2, 3}, {0, 0, -1}, {0, 1, 0}));
    // Ten units in front of the camera: normalised depth (f+n)/(f-n) - 2fn/((f-n)*10).
    const float depth = (float(101.0 / 99.0 - 200.0 / 990.0) + 1.0f) / 2.0f;
    // (1, 2, -7) lies ten units straight ahead and lands at the centre pixel (64, 64). (6, -3, -7)
    // is off by (5, -5) at that distance, which at 90 degrees normalises to (0.5, -0.5), giving
    // pixel (96, 32).
    expectVecNear(Vec(64, 64, depth), controller.projectPoint(Vec(1, 2, -7)), 1e-3f);
    expectVecNear(Vec(96, 32, depth), controller.projectPoint(Vec(6, -3, -7)), 1e-3f);
}

TEST(ControllerTest, PickRayIsFarMinusNearWithYNegatedLessTheCamera) {
    struct Case {
        int x, y;
        Vec expected;
    };
    // 90 degrees on 128 x 128, near 1, far 100: the window point at normalised (a, b) lies at
    // (a, b, -1) on the near plane and (100a, 100b, -100) on the far plane.
    const Case cases[] = {
        {64, 64, Vec(0, 0, -99) - Vec(1, 2, 3)},
        {96, 32, Vec(49.5f, 49.5f, -99) - Vec(1, 2, 3)},
        {0, 128, Vec(-99, -99, -99) - Vec(1, 2, 3)},
    };
    TestSupport::GLWindow window;
    OGL::Controller controller(Render::ViewData{});
    controller.setViewData(TestSupport::perspectiveView(128, 128));
    controller.setCamera(camera({1, 2, 3}, {0, 0, -1}, {0, 1, 0}));
    for (const Case& c : cases) {
        expectVecNear(c.expected, controller.getPickRay(c.x, c.y), 1e-2f);
    }
}

TEST(ControllerTest, CopyScreenReadsBottomRowFirstAndClearsErrors) {
    TestSupport::GLWindow window;
    OGL::Controller controller(TestSupport::flatView(128, 128));
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // Only row 5 is cleared to red, so a 3 x 2 copy from (7, 5) must give red first and the first
    // clear colour (51, 102, 153) for row 6.
    glScissor(0, 5, 128, 1);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // An invalid enum leaves GL_INVALID_ENUM pending, and after copyScreen no error may remain.
    glEnable(GLenum(0xFFFF)); // leaves an error pending

    std::vector<unsigned char> data(4 * 3 * 2, 0);
    controller.copyScreen(data.data(), 7, 5, 3, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Pixel(data.begin() + 4 * i, data.begin() + 4 * i + 4), (Pixel{255, 0, 0, 255}));
        EXPECT_EQ(Pixel(data.begin() + 12 + 4 * i, data.begin() + 16 + 4 * i),
                  (Pixel{51, 102, 153, 255}));
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(ControllerTest, ShowScreenPutsTheImageAtAWindowPixel) {
    TestSupport::GLWindow window;
    OGL::Controller controller(Render::ViewData{});
    Render::ViewData v = TestSupport::flatView(128, 128);
    // Doubled scale and a shifted camera mean world units no longer match pixels, yet the image
    // must still land at window pixel (10, 20).
    v.xScale = 2.0f; // a projection that does not map units to pixels
    controller.setViewData(v);
    controller.setCamera(camera({3, 4, 0}, {0, 0, -1}, {0, 1, 0}));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Matrix projection = glMatrix(GL_PROJECTION_MATRIX);
    const Matrix modelview = glMatrix(GL_MODELVIEW_MATRIX);

    // 2 x 2 pixels, bottom row first.
    unsigned char image[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 0, 255};
    controller.showScreen(image, 10, 20, 2, 2);
    EXPECT_EQ(window.pixel(10, 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(window.pixel(11, 20), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(window.pixel(10, 21), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(window.pixel(11, 21), (Pixel{255, 255, 0, 255}));
    EXPECT_EQ(window.pixel(12, 22), (Pixel{0, 0, 0, 255}));

    // Hanging off the lower-left corner: only the top-right pixel lands in the window.
    controller.showScreen(image, -1, -1, 2, 2);
    // Placed at (-1, -1), only the image's top-right pixel (yellow) falls inside the window, at
    // (0, 0).
    EXPECT_EQ(window.pixel(0, 0), (Pixel{255, 255, 0, 255}));

    // showScreen must restore the viewport, both matrices, the matrix mode and the full depth
    // range.
    EXPECT_EQ(glViewportNow(), (std::array<GLint, 4>{0, 0, 128, 128}));
    EXPECT_EQ(glInt(GL_MATRIX_MODE), GL_MODELVIEW);
    expectMatrixNear(projection, glMatrix(GL_PROJECTION_MATRIX));
    expectMatrixNear(modelview, glMatrix(GL_MODELVIEW_MATRIX));
    GLfloat depthRange[2] = {};
    glGetFloatv(GL_DEPTH_RANGE, depthRange);
    EXPECT_EQ(depthRange[0], 0.0f);
    EXPECT_EQ(depthRange[1], 1.0f);
}

TEST(ControllerTest, BlitCopiesBetweenFramebufferRegions) {
    TestSupport::GLWindow window;
    OGL::Controller controller(TestSupport::flatView(128, 128));
    ASSERT_TRUE(controller.haveAbility(Render::I_RenderAbilities::ABILITY_FRAME_BLIT));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 8, 8);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    // The green 8 x 8 square is copied to 64..72, so (66, 66) turns green while (73, 73), outside
    // the target, stays black.
    controller.blit(0, 0, 8, 8, 64, 64, 72, 72);
    EXPECT_EQ(window.pixel(66, 66), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(window.pixel(73, 73), (Pixel{0, 0, 0, 255}));
}

} // namespace
