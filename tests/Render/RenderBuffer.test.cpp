/*
 * Exercises OGL::RenderBuffer against a live GL context from TestSupport::GLWindow, checking
 * validity, framebuffer bindings and the pixels that are actually written. Each test builds its
 * window first, because every GL call here needs its context. A buffer is judged through isValid,
 * then driven through a beginUsing/endUsing pair whose effect is read back with glGetIntegerv, the
 * window's pixels or the texture's contents. Impossible sizes and types and a missing framebuffer
 * extension must fail quietly, while a texture passed with a colour type must abort the process.
 */
#include "Render/OGL/RenderBuffer.h"

#include "support/GLWindow.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using RB = Render::I_RenderBuffer;
using Pixel = std::vector<unsigned char>;

// Starts at -1 so that a query GL rejects, which leaves the value unchanged, shows up as -1 rather
// than as a plausible binding of 0.
GLint glInt(GLenum what) {
    GLint value = -1;
    glGetIntegerv(what, &value);
    return value;
}

// The texture gets storage but no pixel data; NEAREST minification means its single level needs no
// mipmaps, and it is unbound again so later binding checks start from 0.
GLuint makeTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

void clearTo(float r, float g, float b) {
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

TEST(RenderBuffer, EveryTypeWithAndWithoutATexture) {
    struct Case {
        RB::RBType type;
        bool readBinding, drawBinding; // the framebuffer bindings the type is used through
    };
    const Case cases[] = {
        {RB::RBUF_FB_RGB, true, true},     {RB::RBUF_FB_RGBA, true, true},
        {RB::RBUF_FB_TEX, true, true},     {RB::RBUF_READ_RGB, true, false},
        {RB::RBUF_READ_RGBA, true, false}, {RB::RBUF_READ_TEX, true, false},
        {RB::RBUF_DRAW_RGB, false, true},  {RB::RBUF_DRAW_RGBA, false, true},
        {RB::RBUF_DRAW_TEX, false, true},
    };
    TestSupport::GLWindow window;
    const GLuint texture = makeTexture(32, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Types whose value is a multiple of three are treated as the depth-buffered ones, so with
        // texture 0 only they are expected to be invalid.
        const bool depthType = (c.type % 3) == 0;
        // A depth renderbuffer cannot be the colour target, so the _TEX types need the
        // texture; colour types with a texture are fatal (see below).
        OGL::RenderBuffer plain(32, 16, c.type, 0);
        EXPECT_EQ(plain.isValid(), !depthType);
        // Each depth case reuses the one 32x16 texture, and the colour cases get 0 for it.
        OGL::RenderBuffer textured(32, 16, c.type, depthType ? texture : 0);
        ASSERT_TRUE(textured.isValid());

        // Made, checked and unbound; then bound only where the type says.
        EXPECT_EQ(glInt(GL_READ_FRAMEBUFFER_BINDING), 0);
        EXPECT_EQ(glInt(GL_DRAW_FRAMEBUFFER_BINDING), 0);
        textured.beginUsing();
        // The check compares nonzero-ness with the table, so RBUF_READ_RGB must bind a read
        // framebuffer and leave the draw binding at 0.
        EXPECT_EQ(glInt(GL_READ_FRAMEBUFFER_BINDING) != 0, c.readBinding);
        EXPECT_EQ(glInt(GL_DRAW_FRAMEBUFFER_BINDING) != 0, c.drawBinding);
        textured.endUsing();
        EXPECT_EQ(glInt(GL_READ_FRAMEBUFFER_BINDING), 0);
        EXPECT_EQ(glInt(GL_DRAW_FRAMEBUFFER_BINDING), 0);
    }
    glDeleteTextures(1, &texture);
}

TEST(RenderBuffer, DrawsIntoItsOwnColourBuffer) {
    TestSupport::GLWindow window;
    clearTo(0, 0, 1);
    OGL::RenderBuffer buffer(16, 16, RB::RBUF_FB_RGBA, 0);
    ASSERT_TRUE(buffer.isValid());
    buffer.beginUsing();
    glViewport(0, 0, 16, 16);
    clearTo(0, 1, 0);
    // RBUF_FB_RGBA binds both read and draw, so the window's pixel read sees the buffer's green;
    // after endUsing the same read sees the window's blue, untouched by that clear.
    EXPECT_EQ(window.pixel(8, 8), (Pixel{0, 255, 0, 255}));
    buffer.endUsing();
    EXPECT_EQ(window.pixel(8, 8), (Pixel{0, 0, 255, 255}));
}

TEST(RenderBuffer, DrawsIntoTheTextureWithADepthBuffer) {
    TestSupport::GLWindow window;
    const GLuint texture = makeTexture(8, 8);
    OGL::RenderBuffer buffer(8, 8, RB::RBUF_DRAW_TEX, texture);
    ASSERT_TRUE(buffer.isValid());
    buffer.beginUsing();
    glViewport(0, 0, 8, 8);
    // The depth clear to 1.0 lets the first quad pass the depth test.
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    clearTo(1, 0, 0);
    // Only a working depth buffer keeps the far quad, drawn last, behind the near one.
    glEnable(GL_DEPTH_TEST);
    const auto fullQuad = [](float z, float r, float g, float b) {
        glColor3f(r, g, b);
        glBegin(GL_QUADS);
        glVertex3f(-1, -1, z);
        glVertex3f(1, -1, z);
        glVertex3f(1, 1, z);
        glVertex3f(-1, 1, z);
        glEnd();
    };
    // With identity matrices z -0.5 maps to depth 0.25 and z 0.5 to 0.75, so the white quad drawn
    // second fails the default GL_LESS test wherever the green one already is.
    fullQuad(-0.5f, 0, 1, 0);
    fullQuad(0.5f, 1, 1, 1);
    glDisable(GL_DEPTH_TEST);
    buffer.endUsing();

    std::vector<unsigned char> texels(8 * 8 * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The texture is read after endUsing, and only its first texel, the first four RGBA bytes, is
    // compared.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    EXPECT_EQ(Pixel(texels.begin(), texels.begin() + 4), (Pixel{0, 255, 0, 255}));
    glDeleteTextures(1, &texture);
}

TEST(RenderBuffer, ImpossibleSizesAreInvalidWithoutMakingAnything) {
    TestSupport::GLWindow window;
    // One past GL_MAX_RENDERBUFFER_SIZE, the smallest size GL itself refuses.
    const int tooBig = glInt(GL_MAX_RENDERBUFFER_SIZE) + 1;
    // Zero, negative and oversized values on each side, each paired with a legal 16 on the other.
    const int sizes[][2] = {{0, 16}, {16, 0}, {-4, 16}, {tooBig, 16}, {16, tooBig}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        OGL::RenderBuffer buffer(size[0], size[1], RB::RBUF_FB_RGBA, 0);
        EXPECT_FALSE(buffer.isValid());
        buffer.beginUsing(); // harmless on an invalid buffer
        // Zero renderbuffer and framebuffer bindings show that beginUsing bound nothing.
        EXPECT_EQ(glInt(GL_RENDERBUFFER_BINDING), 0);
        EXPECT_EQ(glInt(GL_FRAMEBUFFER_BINDING), 0);
    }
    // A type value that is not among the cases above must be invalid even at a legal size.
    EXPECT_FALSE(OGL::RenderBuffer(16, 16, static_cast<RB::RBType>(10), 0).isValid());
}

TEST(RenderBuffer, WithoutFramebufferObjectsIsInvalid) {
    // Mesa reads this override when the context is made, so it is set before the window; the
    // leading minus removes the framebuffer extension.
    ASSERT_EQ(setenv("MESA_EXTENSION_OVERRIDE", "-GL_EXT_framebuffer_object", 1), 0);
    TestSupport::GLWindow window;
    OGL::RenderBuffer buffer(16, 16, RB::RBUF_FB_RGBA, 0);
    EXPECT_FALSE(buffer.isValid());
    // On the invalid buffer this pair only has to return without failing.
    buffer.beginUsing();
    buffer.endUsing();
}

TEST(RenderBuffer, TextureWithAColourTypeIsFatal) {
    for (RB::RBType type : {RB::RBUF_FB_RGBA, RB::RBUF_READ_RGB}) {
        // The window is made inside the death statement so the aborting process has its own
        // context; the pattern needs both ABORT lines, in that order.
        EXPECT_DEATH(
            {
                TestSupport::GLWindow window;
                OGL::RenderBuffer buffer(16, 16, type, makeTexture(16, 16));
            },
            "ABORT: Func:.*\nABORT: Must used RBUF_\\?_TEX for RenderBuffer with texture");
    }
}

} // namespace
