#pragma once

#include "MatSys/I_Texture.h"
#include "MatSys/TextureOptions.h"

namespace MatSys::OGL {

// An OpenGL texture, uploaded when it is made. Pixels are rows from the bottom up: red, green,
// blue for 24 bits per pixel, red, green, blue, alpha for 32, one grey byte otherwise. A depth
// of 2 or more makes a volume texture of depth slices of width x height; volumes get neither
// mipmaps nor compression, whatever the options say.
class Texture : public I_Texture {
public:
    // The pixels are read here and not kept.
    Texture(const unsigned char* pixels, int bitsPerPixel, unsigned width, unsigned height,
            unsigned depth, const TextureOptions& options);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    TextureID getID() const override;
    void getSize(int& width, int& height, int& depth) const override;
    // Binds the texture to the unit and enables its target there; the unit is left active,
    // also for client arrays.
    void beginUsing(int unit) const override;
    void endUsing(int unit) const override;

    const TextureOptions& getOptions() const { return m_options; }
    // GL_TEXTURE_2D or GL_TEXTURE_3D.
    unsigned getTarget() const { return m_target; }

private:
    void setupTexture();

    const unsigned char* m_pixels;
    unsigned m_width;
    unsigned m_height;
    unsigned m_depth;
    unsigned m_target;
    unsigned m_format;
    TextureID m_id = 0;
    TextureOptions m_options;
};

} // namespace MatSys::OGL
