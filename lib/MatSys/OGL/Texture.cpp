/*
 * Makes an OpenGL texture and uploads it during construction. A depth below 2 selects a 2D target,
 * otherwise a 3D one, and the bits per pixel choose the pixel format. setupTexture sets filtering
 * and wrapping, uploads with tight row packing and then restores the previous unpack alignment.
 * The pixel pointer is cleared afterwards. beginUsing and endUsing select the unit for both server
 * and client state and enable or disable the target there.
 */
#include "MatSys/OGL/Texture.h"

#include "MatSys/OGL/GLErrors.h"

#include <GL/glew.h>

namespace MatSys::OGL {

namespace {

// 24 bits map to GL_RGB and 32 to GL_RGBA; any other value, such as 8, is read as one grey byte
// per pixel.
GLenum pixelFormat(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 24:
        return GL_RGB;
    case 32:
        return GL_RGBA;
    default:
        return GL_LUMINANCE;
    }
}

} // namespace

// Depths 0 and 1 both give a 2D texture; depth 2 or more gives a volume.
Texture::Texture(const unsigned char* pixels, int bitsPerPixel, unsigned width, unsigned height,
                 unsigned depth, const TextureOptions& options)
    : m_pixels(pixels), m_width(width), m_height(height), m_depth(depth),
      m_target(depth < 2 ? GL_TEXTURE_2D : GL_TEXTURE_3D), m_format(pixelFormat(bitsPerPixel)),
      m_options(options) {
    setupTexture();
    // The caller's buffer may be freed once construction ends, so the pointer is not kept.
    m_pixels = nullptr;
}

Texture::~Texture() {
    if (m_id != 0) {
        glDeleteTextures(1, &m_id);
    }
}

TextureID Texture::getID() const {
    return m_id;
}

void Texture::getSize(int& width, int& height, int& depth) const {
    width = static_cast<int>(m_width);
    height = static_cast<int>(m_height);
    depth = static_cast<int>(m_depth);
}

void Texture::beginUsing(int unit) const {
    // Unit 2, for example, becomes GL_TEXTURE0 + 2.
    const GLenum textureUnit = GL_TEXTURE0 + static_cast<GLenum>(unit);
    glActiveTexture(textureUnit);
    glClientActiveTexture(textureUnit);
    glBindTexture(m_target, m_id);
    glEnable(m_target);
}

void Texture::endUsing(int unit) const {
    const GLenum textureUnit = GL_TEXTURE0 + static_cast<GLenum>(unit);
    glActiveTexture(textureUnit);
    glClientActiveTexture(textureUnit);
    // The texture stays bound to the unit; only its target is disabled.
    glDisable(m_target);
}

void Texture::setupTexture() {
    glGenTextures(1, &m_id);
    glBindTexture(m_target, m_id);
    // Both targets filter linearly and repeat along S and T; a volume also repeats along R, set
    // below.
    glTexParameteri(m_target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(m_target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(m_target, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(m_target, GL_TEXTURE_WRAP_T, GL_REPEAT);

    // Rows are packed tightly: a 24-bit row of odd width is not padded to four bytes.
    GLint alignment = 4;
    // The current alignment is saved and restored after the upload, so other uploads keep their
    // own setting. A 24-bit row of width 3 is 9 bytes, but an alignment of 4 would make GL expect
    // 12.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const auto width = static_cast<GLsizei>(m_width);
    const auto height = static_cast<GLsizei>(m_height);
    if (m_target == GL_TEXTURE_2D) {
        if (m_options.mipmaps) {
            glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
            // Without a mipmapped minification filter the levels are never sampled, and a
            // texture drawn small shimmers as it moves.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        }
        // A 2D texture is always stored as RGBA, whatever the pixel format; GL fills in what the
        // source lacks.
        const GLint internalFormat = m_options.compressed ? GL_COMPRESSED_RGBA : GL_RGBA;
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, m_format, GL_UNSIGNED_BYTE,
                     m_pixels);
    } else {
        glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_REPEAT);
        // Grey volumes keep their precision in a float format; the bytes are one per voxel.
        const GLint internalFormat = m_format == GL_LUMINANCE ? GL_LUMINANCE16F_ARB : GL_RGBA;
        glTexImage3D(GL_TEXTURE_3D, 0, internalFormat, width, height, static_cast<GLsizei>(m_depth),
                     0, m_format, GL_UNSIGNED_BYTE, m_pixels);
    }

    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    discardGLErrors("after a texture upload");
}

} // namespace MatSys::OGL
