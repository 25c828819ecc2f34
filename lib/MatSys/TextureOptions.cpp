#include "MatSys/TextureOptions.h"

namespace MatSys {

// Constant-initialised, so textures made during static initialisation see it too.
constinit TextureOptions TextureOptions::s_defOpts{true, true, true};

TextureOptions::TextureOptions() : TextureOptions(s_defOpts) {}

} // namespace MatSys
