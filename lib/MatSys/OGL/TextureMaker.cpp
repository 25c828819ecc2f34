/*
 * Turns pixel buffers and TGA files into OGL::Texture objects. The options come from the texture's
 * name and decide whether a square-stacked image becomes a volume. create(name) accepts only
 * ".tga" names and hands them to createFromTGA. createFromTGA loads the file under the load
 * directory and owns the loaded buffer only until the Texture, which uploads in its constructor,
 * has been made.
 */
#include "MatSys/OGL/TextureMaker.h"

#include "MatSys/OGL/Texture.h"
#include "MatSys/TextureOptionsMaker.h"
#include "Media/TGA.h"
#include "Util/Warning.h"

#include <memory>

namespace MatSys::OGL {

namespace {

const std::string TGA_EXTENSION = ".tga";

} // namespace

TextureMaker::TextureMaker(const std::string& loadDir) {
    // Through the qualified name, the constructor calls this class's own version.
    TextureMaker::setLoadDir(loadDir);
}

I_Texture* TextureMaker::create(const std::string& name, unsigned char* pixels, int bitsPerPixel,
                                int width, int height) {
    // Also keeps the volume test below from dividing by zero.
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    const TextureOptions options = TextureOptionsMaker().make(name);
    int depth = 0;
    // Without the 2D option, width 16 and height 256 give 256 / 16 = 16, so the image becomes a
    // 16x16x16 cube; height 260 does too, and its last rows are ignored.
    if (!options.is2D && height / width == width) {
        height = width;
        depth = width;
    }
    // The pixels stay the caller's; Texture reads them only in its constructor.
    return new Texture(pixels, bitsPerPixel, static_cast<unsigned>(width),
                       static_cast<unsigned>(height), static_cast<unsigned>(depth), options);
}

I_Texture* TextureMaker::create(const std::string& name) {
    // The test is case-sensitive, so "sky.TGA" is rejected.
    if (!name.ends_with(TGA_EXTENSION)) {
        Util::warnOnce("Can't load texture " + m_loadDir + name +
                       ": only TGA pictures (names ending in .tga) are read");
        return nullptr;
    }
    return createFromTGA(name);
}

// "textures" becomes "textures/"; an empty directory stays empty, so names are used as given.
void TextureMaker::setLoadDir(const std::string& dir) {
    m_loadDir = dir;
    if (!m_loadDir.empty() && m_loadDir.back() != '/') {
        m_loadDir += '/';
    }
}

I_Texture* TextureMaker::createFromTGA(const std::string& name) {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    unsigned char* loaded = nullptr;
    std::string problem;
    if (!Media::TGA::loadFromFile(m_loadDir + name, width, height, bitsPerPixel, loaded, problem)) {
        // The material goes on without the picture; the store asks again at the next request.
        Util::warnOnce("Can't load texture " + m_loadDir + name + ": " + problem);
        return nullptr;
    }
    // The buffer is freed when this function returns, after the Texture has uploaded it.
    const std::unique_ptr<unsigned char[]> pixels(loaded);
    // Only the last extension is removed: "sky.3D.tga" gives "sky.3D".
    const std::string::size_type dot = name.rfind('.');
    return create(dot == std::string::npos ? name : name.substr(0, dot), pixels.get(), bitsPerPixel,
                  width, height);
}

} // namespace MatSys::OGL
