#pragma once

namespace MatSys {

// The OpenGL name of a texture; 0 is no texture.
using TextureID = unsigned int;

} // namespace MatSys
