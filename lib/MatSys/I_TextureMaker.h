#pragma once

#include <string>

namespace MatSys {

class I_Texture;

// Makes textures from pixels or by name; the caller owns what it returns (null on failure).
class I_TextureMaker {
public:
    virtual ~I_TextureMaker() = default;

    // Pixels are rows from the bottom up, bytes red, green, blue (, alpha) or grey; the options
    // are read from the name.
    virtual I_Texture* create(const std::string& name, unsigned char* pixels, int bitsPerPixel,
                              int width, int height) = 0;
    virtual I_Texture* create(const std::string& name) = 0;
};

} // namespace MatSys
