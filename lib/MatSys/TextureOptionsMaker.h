#pragma once

#include "MatSys/TextureOptions.h"

#include <string>

namespace MatSys {

// Reads texture options from the "."-separated pieces of a name: "2D" or "3D", "MIP" or
// "NMIP", "CMP" or "NCMP"; a later piece wins and other pieces are ignored, so
// wall.NMIP.NCMP is a flat texture without mipmaps or compression.
class TextureOptionsMaker {
public:
    // Starts from the defaults.
    TextureOptions make(const std::string& name) const;
};

} // namespace MatSys
