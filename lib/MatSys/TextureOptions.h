#pragma once

namespace MatSys {

// How a texture is uploaded. Texture names carry these (see TextureOptionsMaker).
class TextureOptions {
public:
    // A copy of the process-wide defaults.
    TextureOptions();
    constexpr TextureOptions(bool flat, bool withMipmaps, bool withCompression)
        : is2D(flat), mipmaps(withMipmaps), compressed(withCompression) {}

    bool operator==(const TextureOptions&) const = default;

    // False asks for a volume texture, when the image has the shape of one.
    bool is2D;
    bool mipmaps;
    bool compressed;

    // Starts as a 2D texture with mipmaps and compression.
    static TextureOptions s_defOpts;
};

} // namespace MatSys
