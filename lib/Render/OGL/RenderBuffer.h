#pragma once

#include "MatSys/TextureID.h"
#include "Render/I_RenderBuffer.h"

namespace OGL {

// An off-screen framebuffer. The colour types draw into a renderbuffer; the _TEX types draw
// into the given texture with the renderbuffer as depth buffer. A buffer that cannot be made
// is invalid; the texture is never owned.
class RenderBuffer : public Render::I_RenderBuffer {
public:
    // A texture with a colour type ends the program with the fatal report.
    RenderBuffer(int width, int height, Render::I_RenderBuffer::RBType type,
                 MatSys::TextureID texture);
    RenderBuffer(const RenderBuffer&) = delete;
    RenderBuffer& operator=(const RenderBuffer&) = delete;
    ~RenderBuffer() override;

    bool isValid() const override;
    void beginUsing() override;
    void endUsing() override;

private:
    int m_width;
    int m_height;
    unsigned int m_framebufferId = 0;
    unsigned int m_renderbufferId = 0;
    MatSys::TextureID m_texture;
    unsigned int m_fbTarget = 0;
};

} // namespace OGL
