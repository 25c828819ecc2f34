#include "Render/OGL/VertexBufferObject.h"

#include "MatSys/OGL/GLErrors.h"
#include "Render/OGL/RenderQueue.h"

#include <GL/glew.h>

namespace OGL {

namespace {

// Drivers may lose a mapping (a mode switch, for one); a few tries get past that.
constexpr int MAX_CREATE_ATTEMPTS = 10;

} // namespace

VertexBufferObject::VertexBufferObject(int bytes, unsigned int access) : VertexArray(0) {
    m_bufferSize = bytes;
    constructVBO(access);
}

VertexBufferObject::VertexBufferObject(int bytes, unsigned int target, unsigned int access)
    : VertexArray(0) {
    m_bufferSize = bytes;
    m_target = target;
    constructVBO(access);
}

VertexBufferObject::~VertexBufferObject() {
    // Unbind before the buffer goes, not after.
    Render::OGL::RenderQueue::releaseVertexArray(this);
    if (m_bufferId != 0) {
        glDeleteBuffersARB(1, &m_bufferId);
    }
}

bool VertexBufferObject::VBOsSupported() {
    return GLEW_ARB_vertex_buffer_object;
}

void VertexBufferObject::constructVBO(unsigned int access) {
    if (m_bufferSize <= 0 || !VBOsSupported()) {
        m_bufferSize = 0;
        return;
    }
    glGenBuffersARB(1, &m_bufferId);
    for (int attempt = 0; attempt < MAX_CREATE_ATTEMPTS; ++attempt) {
        glBindBufferARB(m_target, m_bufferId);
        glBufferDataARB(m_target, m_bufferSize, nullptr, GL_STATIC_DRAW_ARB);
        glMapBufferARB(m_target, access);
        if (glUnmapBufferARB(m_target) == GL_TRUE) {
            glBindBufferARB(m_target, 0);
            MatSys::OGL::discardGLErrors("after making a vertex buffer object");
            return;
        }
    }
    glBindBufferARB(m_target, 0);
    // The buffer could not be made; the errors of the attempts are the expected answer.
    MatSys::OGL::discardGLErrors("after failing to make a vertex buffer object", true);
    glDeleteBuffersARB(1, &m_bufferId);
    m_bufferId = 0;
    m_bufferSize = 0;
}

void VertexBufferObject::getData(void* dst, int bytes, int offset) const {
    if (bytes > 0 && rangeInside(bytes, offset)) {
        glGetBufferSubDataARB(m_target, offset, bytes, dst);
    }
}

void VertexBufferObject::putData(const void* src, int bytes, int offset) {
    if (bytes > 0 && rangeInside(bytes, offset)) {
        glBufferSubDataARB(m_target, offset, bytes, src);
    }
}

} // namespace OGL
