/*
 * Builds an OpenGL framebuffer around one renderbuffer. Without a texture the renderbuffer is the
 * colour attachment; with one, it becomes the depth attachment and the texture becomes the colour
 * attachment. A table turns the type code into the binding target and storage format. Any failed
 * check leaves width and height at zero, which is what isValid tests, and the destructor frees
 * whichever GL names were generated.
 */
#include "Render/OGL/RenderBuffer.h"

#include "Util/Fatal.h"

#include <GL/glew.h>

namespace OGL {

namespace {

struct TypeInfo {
    unsigned int fbTarget;
    unsigned int format;
};

// Indexed by RBType.
constexpr TypeInfo TYPE_INFO[] = {
    {0, 0},
    {GL_FRAMEBUFFER_EXT, GL_RGB},
    {GL_FRAMEBUFFER_EXT, GL_RGBA},
    {GL_FRAMEBUFFER_EXT, GL_DEPTH_COMPONENT},
    {GL_READ_FRAMEBUFFER_EXT, GL_RGB},
    {GL_READ_FRAMEBUFFER_EXT, GL_RGBA},
    {GL_READ_FRAMEBUFFER_EXT, GL_DEPTH_COMPONENT},
    {GL_DRAW_FRAMEBUFFER_EXT, GL_RGB},
    {GL_DRAW_FRAMEBUFFER_EXT, GL_RGBA},
    {GL_DRAW_FRAMEBUFFER_EXT, GL_DEPTH_COMPONENT},
};

// Ten entries, so the accepted types are 1 to 9; entry 0 fills the unused code 0.
constexpr int TYPE_COUNT = sizeof(TYPE_INFO) / sizeof(TYPE_INFO[0]);

} // namespace

RenderBuffer::RenderBuffer(int width, int height, Render::I_RenderBuffer::RBType type,
                           MatSys::TextureID texture)
    : m_width(width), m_height(height), m_texture(texture) {
    GLint maxSize = 0;
    if (GLEW_EXT_framebuffer_object) {
        glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE_EXT, &maxSize);
    }
    // Without the extension maxSize stays 0, so every size would fail anyway. In that case, and
    // for any bad size or type, no GL name is generated.
    if (!GLEW_EXT_framebuffer_object || width <= 0 || height <= 0 || width > maxSize ||
        height > maxSize || type <= 0 || type >= TYPE_COUNT) {
        m_width = m_height = 0;
        return;
    }

    const TypeInfo& info = TYPE_INFO[type];
    // Only the _TEX types store depth, which is what this renderbuffer becomes when a texture
    // takes the colour attachment.
    if (texture != 0 && info.format != GL_DEPTH_COMPONENT) {
        FATAL_ABORT("Must used RBUF_?_TEX for RenderBuffer with texture");
    }
    m_fbTarget = info.fbTarget;

    glGenRenderbuffersEXT(1, &m_renderbufferId);
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, m_renderbufferId);
    glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, info.format, width, height);

    glGenFramebuffersEXT(1, &m_framebufferId);
    glBindFramebufferEXT(m_fbTarget, m_framebufferId);
    if (texture != 0) {
        glFramebufferRenderbufferEXT(m_fbTarget, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                     m_renderbufferId);
        glFramebufferTexture2DEXT(m_fbTarget, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, texture, 0);
    } else {
        glFramebufferRenderbufferEXT(m_fbTarget, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT,
                                     m_renderbufferId);
    }

    if (glCheckFramebufferStatusEXT(m_fbTarget) != GL_FRAMEBUFFER_COMPLETE_EXT) {
        // The names stay for the destructor.
        m_width = m_height = 0;
    }
    // Unbound either way: an incomplete framebuffer left bound would swallow all drawing.
    glBindFramebufferEXT(m_fbTarget, 0);
}

// A name of 0 means generation was never reached, so there is nothing to delete.
RenderBuffer::~RenderBuffer() {
    if (m_renderbufferId != 0) {
        glDeleteRenderbuffersEXT(1, &m_renderbufferId);
    }
    if (m_framebufferId != 0) {
        glDeleteFramebuffersEXT(1, &m_framebufferId);
    }
}

bool RenderBuffer::isValid() const {
    return m_width != 0 && m_height != 0;
}

// A buffer that never got a framebuffer has nothing to bind, and perhaps no entry point.
void RenderBuffer::beginUsing() {
    if (m_framebufferId != 0) {
        glBindFramebufferEXT(m_fbTarget, m_framebufferId);
    }
}

void RenderBuffer::endUsing() {
    if (m_framebufferId != 0) {
        glBindFramebufferEXT(m_fbTarget, 0);
    }
}

} // namespace OGL
