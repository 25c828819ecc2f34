/*
 * Turns a texture's name into upload options by starting from the defaults and letting marker
 * pieces of the name override them.
 */
#include "MatSys/TextureOptionsMaker.h"

#include "Util/StringUtils.h"

#include <vector>

namespace MatSys {

TextureOptions TextureOptionsMaker::make(const std::string& name) const {
    TextureOptions options;
    std::vector<std::string> pieces;
    // Pieces are compared whole and exactly, so "mip" or "3d" change nothing. For example,
    // "rock.3D.2D" ends flat because "2D" is checked last.
    Util::splitString(name, ".", pieces, false, true);
    for (const std::string& piece : pieces) {
        if (piece == "3D") {
            options.is2D = false;
        } else if (piece == "2D") {
            options.is2D = true;
        } else if (piece == "MIP") {
            options.mipmaps = true;
        } else if (piece == "NMIP") {
            options.mipmaps = false;
        } else if (piece == "CMP") {
            options.compressed = true;
        } else if (piece == "NCMP") {
            options.compressed = false;
        }
    }
    return options;
}

} // namespace MatSys
