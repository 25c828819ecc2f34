/*
 * Declares the off-screen render target: a type code from 1 to 9 picks the binding and storage,
 * isValid reports whether creation worked, and beginUsing and endUsing bracket drawing into it.
 */
#pragma once

namespace Render {

// An off-screen framebuffer target.
class I_RenderBuffer {
public:
    enum RBType : int {
        RBUF_FB_RGB = 1,
        RBUF_FB_RGBA = 2,
        RBUF_FB_TEX = 3,
        RBUF_READ_RGB = 4,
        RBUF_READ_RGBA = 5,
        RBUF_READ_TEX = 6,
        RBUF_DRAW_RGB = 7,
        RBUF_DRAW_RGBA = 8,
        RBUF_DRAW_TEX = 9
    };

    virtual ~I_RenderBuffer() = default;

    virtual bool isValid() const = 0;
    virtual void beginUsing() = 0;
    virtual void endUsing() = 0;
};

} // namespace Render
