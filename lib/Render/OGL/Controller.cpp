/*
 * Implements the OpenGL controller over the fixed-function pipeline. A ViewData record is merged
 * by setViewData, saved and restored through a deque, and turned into a projection; setCamera
 * builds the modelview matrix. The projection and pick queries read the live GL matrices rather
 * than the record. Vertex arrays and render buffers are made here, with buffer objects tried
 * before client memory. init needs a current context and must come before drawing.
 */
#include "Render/OGL/Controller.h"

#include "MatSys/OGL/GLErrors.h"
#include "Render/I_RenderQueue.h"
#include "Render/OGL/RenderBuffer.h"
#include "Render/OGL/RenderQueue.h"
#include "Render/OGL/VertexArray.h"
#include "Render/OGL/VertexBufferObject.h"
#include "Util/NumHelpers.h"
#include "Util/RGBA.h"

#include <GL/glew.h>
#include <GL/glu.h>

namespace OGL {

namespace {

// Snapshot of the three pieces of GL state that gluProject and gluUnProject take.
struct GLState {
    GLdouble modelview[16];
    GLdouble projection[16];
    GLint viewport[4];
};

// The values are read from GL each time, so the answer follows whatever matrices are current, not
// m_viewData.
GLState currentGLState() {
    GLState s;
    glGetDoublev(GL_MODELVIEW_MATRIX, s.modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, s.projection);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    return s;
}

} // namespace

// The render queue is made here and lives as long as the controller.
Controller::Controller(const Render::ViewData& viewData, Render::I_SwapControl* swapControl)
    : m_viewData(viewData), m_renderQueue(std::make_unique<Render::OGL::RenderQueue>()),
      m_swapControl(swapControl) {}

Controller::~Controller() = default;

// Each case reads a flag that GLEW set when it was initialised. The VBO case asks
// VertexBufferObject instead, so this answer agrees with the choice createVertexArray makes.
bool Controller::haveAbility(int ability) {
    switch (ability) {
    case ABILITY_SHADERS:
        return GLEW_ARB_shader_objects;
    case ABILITY_NPOT_TEXTURES:
        return GLEW_ARB_texture_non_power_of_two;
    case ABILITY_FBOS:
        return GLEW_EXT_framebuffer_object;
    case ABILITY_VBOS:
        return VertexBufferObject::VBOsSupported();
    case ABILITY_PBOS:
        return GLEW_EXT_pixel_buffer_object;
    case ABILITY_FRAME_BLIT:
        return GLEW_EXT_framebuffer_blit;
    default:
        return false;
    }
}

// Counter-clockwise triangles are front faces and back faces are culled, so a mesh wound clockwise
// disappears.
void Controller::init() {
    setVsync();
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
}

void Controller::pushViewData() {
    m_viewDataStack.push_back(m_viewData);
}

void Controller::popViewData() {
    if (m_viewDataStack.empty()) {
        return;
    }
    // Restoring goes through setViewData, so the projection is rebuilt, and vsync is re-applied
    // unless the saved value is -1.
    setViewData(m_viewDataStack.back());
    m_viewDataStack.pop_back();
}

void Controller::setViewData(const Render::ViewData& v) {
    // Take the argument's near plane now: v may be m_viewData itself.
    const float argMinZ = v.minZ;
    bool viewportChanged = false;
    // Each field has a keep value: 0 for fov, sizes, clip planes and scales, and -1 for x, y and
    // vsync. For example, {fov 0, width 800, the rest at keep} changes only the width and resets
    // the viewport.
    if (v.fov != 0.0f) {
        m_viewData.fov = v.fov;
    }
    if (v.x != -1) {
        m_viewData.x = v.x;
        viewportChanged = true;
    }
    if (v.y != -1) {
        m_viewData.y = v.y;
        viewportChanged = true;
    }
    if (v.width != 0) {
        m_viewData.width = v.width;
        viewportChanged = true;
    }
    if (v.height != 0) {
        m_viewData.height = v.height;
        viewportChanged = true;
    }
    if (v.minZ != 0.0f) {
        m_viewData.minZ = v.minZ;
    }
    if (v.maxZ != 0.0f) {
        m_viewData.maxZ = v.maxZ;
    }
    if (v.xScale != 0.0f) {
        m_viewData.xScale = v.xScale;
    }
    if (v.yScale != 0.0f) {
        m_viewData.yScale = v.yScale;
    }
    if (v.vsync != -1) {
        m_viewData.vsync = v.vsync;
        setVsync();
    }
    if (viewportChanged) {
        setViewport();
    }
    // is3D has no keep value, so every call chooses between perspective and orthographic.
    m_viewData.is3D = v.is3D;

    const Render::ViewData& d = m_viewData;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (d.is3D) {
        // The aspect ratio is width over height, so 800 by 600 gives 1.333.
        gluPerspective(double(d.fov) * d.xScale, double(d.width) / double(d.height), d.minZ,
                       d.maxZ);
        glEnable(GL_DEPTH_TEST);
    } else {
        const double w = d.width;
        const double h = d.height;
        // The bounds run from w - w*xScale to w*xScale. With w 800, an xScale of 1 gives 0 to 800
        // and an xScale of 1.5 gives -400 to 1200. The near plane is -1 unless this call's own
        // record sets one.
        glOrtho(w - w * d.xScale, w * d.xScale, h - h * d.yScale, h * d.yScale,
                argMinZ != 0.0f ? double(argMinZ) : -1.0, d.maxZ);
        glDisable(GL_DEPTH_TEST);
    }
}

const Render::ViewData& Controller::getViewData() const {
    return m_viewData;
}

void Controller::setVsync() {
    if (m_swapControl) {
        // Any nonzero vsync value asks for an interval of 1.
        m_swapControl->setSwapInterval(m_viewData.vsync != 0 ? 1 : 0);
    }
}

void Controller::setViewport() const {
    glViewport(m_viewData.x, m_viewData.y, m_viewData.width, m_viewData.height);
}

void Controller::setCamera(const MathStuff::Orientation<float>& camera) {
    const MathStuff::Vector3<float>& p = camera.position;
    const MathStuff::Vector3<float>& u = camera.up;
    // The view looks down -z, so back is the reversed direction. side = up × back completes the
    // basis, and it is unit length only when up is unit length and perpendicular to the direction.
    const MathStuff::Vector3<float> back = -camera.direction;
    const MathStuff::Vector3<float> side = MathStuff::crossProduct(u, back);
    // Rows side, up and back, written column by column. up is taken as given.
    // clang-format off
    const GLfloat view[16] = {side.x, u.x,  back.x, 0.0f,
                              side.y, u.y,  back.y, 0.0f,
                              side.z, u.z,  back.z, 0.0f,
                              0.0f,   0.0f, 0.0f,   1.0f};
    // clang-format on
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMultMatrixf(view);
    // GL multiplies on the right, so each point is moved by -position first and rotated after
    // that.
    glTranslatef(-p.x, -p.y, -p.z);
    // Remembered for getPickRay, which subtracts it.
    m_cameraPosition = p;
}

MathStuff::Vector3<float> Controller::projectPoint(MathStuff::Vector3<float> point) const {
    const GLState s = currentGLState();
    GLdouble wx = 0.0;
    GLdouble wy = 0.0;
    GLdouble wz = 0.0;
    gluProject(point.x, point.y, point.z, s.modelview, s.projection, s.viewport, &wx, &wy, &wz);
    return {float(wx), float(wy), float(wz)};
}

MathStuff::Vector3<float> Controller::getPickRay(int x, int y) const {
    const GLState s = currentGLState();
    GLdouble n[3] = {0.0, 0.0, 0.0};
    GLdouble r[3] = {0.0, 0.0, 0.0};
    // Window depths 0 and 1 map to the near and far planes of the current projection, so their
    // difference runs from near to far along the pixel's ray.
    gluUnProject(x, y, 0.0, s.modelview, s.projection, s.viewport, &n[0], &n[1], &n[2]);
    gluUnProject(x, y, 1.0, s.modelview, s.projection, s.viewport, &r[0], &r[1], &r[2]);
    const MathStuff::Vector3<float> ray(float(r[0] - n[0]), float(-(r[1] - n[1])),
                                        float(r[2] - n[2]));
    return ray - m_cameraPosition;
}

void Controller::blit(int srcX0, int srcY0, int srcX1, int srcY1, int dstX0, int dstY0, int dstX1,
                      int dstY1) {
    // Either entry point may be missing; calling through a null one would crash.
    if (glBlitFramebufferEXT) {
        // The EXT entry point is tried first, and the core one only when the EXT one is absent.
        glBlitFramebufferEXT(srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1,
                             GL_COLOR_BUFFER_BIT, GL_LINEAR);
    } else if (glBlitFramebuffer) {
        glBlitFramebuffer(srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
}

Render::I_RenderQueue* Controller::getRenderQueue() {
    return m_renderQueue.get();
}

void Controller::copyScreen(unsigned char* data, int x, int y, int w, int h) {
    if (data && w > 0 && h > 0) {
        // Rows of RGBA bytes are always 4-aligned, so the default pack alignment fits.
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, data);
    }
    // This runs even when nothing was read, so any error already pending is also lost.
    MatSys::OGL::discardGLErrors("after reading the screen");
}

void Controller::showScreen(unsigned char* data, int x, int y, int w, int h) {
    if (!data || w <= 0 || h <= 0) {
        return;
    }
    // A raster position outside the viewport would be invalid and nothing drawn, so it is
    // set through a tiny viewport around the target pixel, where it is always inside.
    glPushAttrib(GL_TRANSFORM_BIT | GL_VIEWPORT_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The depth range and the viewport are both covered by GL_VIEWPORT_BIT, and the matrix mode by
    // GL_TRANSFORM_BIT, so glPopAttrib restores all three.
    glDepthRange(1.0, 1.0);
    // The clip origin falls at the centre of this 2x2 viewport, which is exactly window pixel (x,
    // y).
    glViewport(x - 1, y - 1, 2, 2);
    glRasterPos4f(0.0f, 0.0f, 0.0f, 1.0f);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    // The raster position set above survives the restored state, so the image is drawn there under
    // the caller's projection.
    glDrawPixels(w, h, GL_RGBA, GL_UNSIGNED_BYTE, data);
}

Render::I_VertexArray* Controller::createVertexArray(int bytes, bool writeOnly) {
    if (bytes < 0) {
        return nullptr;
    }
    // On success the caller owns the returned array. A buffer object that comes back smaller than
    // asked for is dropped in favour of client memory, and null is returned only when that also
    // fails.
    if (VertexBufferObject::VBOsSupported()) {
        auto vbo =
            std::make_unique<VertexBufferObject>(bytes, writeOnly ? GL_WRITE_ONLY : GL_READ_WRITE);
        if (vbo->getBufferSize() == bytes) {
            return vbo.release();
        }
    }
    auto array = std::make_unique<VertexArray>(bytes);
    if (array->getBufferSize() == bytes) {
        return array.release();
    }
    return nullptr;
}

Render::I_RenderBuffer* Controller::createRenderBuffer(int width, int height,
                                                       Render::I_RenderBuffer::RBType type,
                                                       MatSys::TextureID texture) {
    auto buffer = std::make_unique<RenderBuffer>(width, height, type, texture);
    // An invalid buffer is destroyed here, which frees whatever GL names it made; the caller owns
    // a valid one.
    return buffer->isValid() ? buffer.release() : nullptr;
}

void Controller::setBlending(bool on) {
    if (on) {
        glEnable(GL_BLEND);
        glEnable(GL_ALPHA_TEST);
    } else {
        glDisable(GL_BLEND);
        glDisable(GL_ALPHA_TEST);
    }
    // The blend function is set even when blending is turned off, so it is already in place when
    // blending goes back on.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Controller::setFog(bool on) {
    if (on) {
        glEnable(GL_FOG);
    } else {
        glDisable(GL_FOG);
    }
}

void Controller::setFogParams(float start, float end, const Util::RGBA& colour) {
    const GLfloat rgba[4] = {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f,
                             colour.a / 255.0f};
    glFogfv(GL_FOG_COLOR, rgba);
    // Following the interface, start and end are percentages of maxZ: with start 50, end 100 and
    // maxZ 1000, fog runs from 500 to 1000. maxZ is read now, so a later setViewData does not move
    // the fog.
    glFogf(GL_FOG_START, Util::PERCENT_OF(start, m_viewData.maxZ));
    glFogf(GL_FOG_END, Util::PERCENT_OF(end, m_viewData.maxZ));
    glFogi(GL_FOG_MODE, GL_LINEAR);
}

} // namespace OGL
