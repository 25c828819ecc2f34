/*
 * Checks that discardGLErrors empties the GL error queue every time. In debug builds it warns once
 * per place, and passing true marks the error as expected so nothing is printed; release builds
 * print nothing.
 */
#include "MatSys/OGL/GLErrors.h"

#include "support/ErrorCapture.h"
#include "support/GLWindow.h"

#include <GL/glew.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// An enum no GL state has: GL_INVALID_ENUM every time.
void raiseInvalidEnum() {
    glEnable(0xFFFF);
}

TEST(GLErrors, DrainsTheQueueAndReportsEachErrorOncePerPlaceUnlessExpected) {
    TestSupport::GLWindow window;
    TestSupport::ErrorCapture capture;
    // Two rounds at the same place: the second error must be drained without a second warning.
    for (int i = 0; i < 2; ++i) {
        raiseInvalidEnum();
        MatSys::OGL::discardGLErrors("in the first place");
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    raiseInvalidEnum();
    // The error here is expected, so this place adds no warning.
    MatSys::OGL::discardGLErrors("in the second place", true);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

#ifdef NDEBUG
    EXPECT_EQ(capture.text(), "");
#else
    EXPECT_EQ(capture.text(),
              "WARNING: OpenGL error GL_INVALID_ENUM discarded in the first place\n");
#endif
}

} // namespace
