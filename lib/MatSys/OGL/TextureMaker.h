#pragma once

#include "MatSys/I_TextureMaker.h"

#include <string>

namespace MatSys::OGL {

// Makes OpenGL textures, from pixels or from TGA files in its load directory. The options are
// read from the name (see TextureOptionsMaker).
class TextureMaker : public I_TextureMaker {
public:
    explicit TextureMaker(const std::string& loadDir);

    // With "3D" among the options an image whose height is its width times its width (by
    // integer division, so extra rows are left out) becomes a cube of width-sized slices.
    // Null for an empty image.
    I_Texture* create(const std::string& name, unsigned char* pixels, int bitsPerPixel, int width,
                      int height) override;
    // Only names ending in ".tga" are made (createFromTGA); others give null and a warning.
    I_Texture* create(const std::string& name) override;

    // A directory that is not empty gets a trailing "/".
    virtual void setLoadDir(const std::string& dir);
    const std::string& getLoadDir() const { return m_loadDir; }
    // Loads loadDir + name; the options come from the name without its last "." part, so
    // sky.3D.tga asks for a volume. Null when the file cannot be read, with a warning naming the
    // file and the reason.
    virtual I_Texture* createFromTGA(const std::string& name);

private:
    std::string m_loadDir;
};

} // namespace MatSys::OGL
