/*
 * Wires up the material system's makers and stores, and exposes the material store, the texture
 * store and colour making. Each store gets a raw pointer to its maker, and the material maker
 * points into the program and texture stores. So Impl builds each maker before the store that uses
 * it, and both of those stores before the material maker. Paths passed to addMaterial fall back to
 * the facade's own file.
 */
#include "MatSys/MaterialSystemFacade.h"

#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/I_Texture.h"
#include "MatSys/MaterialMaker.h"
#include "MatSys/MaterialStore.h"
#include "MatSys/OGL/Color.h"
#include "MatSys/OGL/ColorMaker.h"
#include "MatSys/OGL/ShaderMaker.h"
#include "MatSys/OGL/ShaderProgramMaker.h"
#include "MatSys/OGL/TextureMaker.h"
#include "MatSys/ShaderProgramStore.h"
#include "MatSys/ShaderStore.h"
#include "MatSys/TextureStore.h"
#include "Util/RGBA.h"
#include "Util/StrToNum.h"

#include <filesystem>

namespace MatSys {

struct MaterialSystemFacade::Impl {
    Impl(const std::string& dir, I_ShaderProgramMaker* maker) {
        colorMaker = std::make_unique<OGL::ColorMaker>();
        // Only without a given program maker are the GLSL shader maker and shader store built;
        // otherwise both stay null and the program store uses the given maker, now owned through
        // programMaker.
        if (maker == nullptr) {
            shaderMaker = std::make_unique<OGL::ShaderMaker>(dir);
            shaderStore = std::make_unique<ShaderStore>(shaderMaker.get());
            programMaker = std::make_unique<OGL::ShaderProgramMaker>(shaderStore.get(), dir);
        } else {
            programMaker.reset(maker);
        }
        programStore = std::make_unique<ShaderProgramStore>(programMaker.get());
        textureMaker = std::make_unique<OGL::TextureMaker>(dir);
        textureStore = std::make_unique<TextureStore>(textureMaker.get());
        materialMaker =
            std::make_unique<MaterialMaker>(programStore.get(), textureStore.get(), dir);
        materialStore = std::make_unique<MaterialStore>(materialMaker.get());
    }

    // Torn down in the order they are listed, not in reverse.
    ~Impl() {
        colorMaker.reset();
        shaderMaker.reset();
        shaderStore.reset();
        programMaker.reset();
        programStore.reset();
        materialMaker.reset();
        materialStore.reset();
        textureMaker.reset();
        textureStore.reset();
    }

    std::unique_ptr<OGL::ColorMaker> colorMaker;
    std::unique_ptr<OGL::ShaderMaker> shaderMaker;
    std::unique_ptr<ShaderStore> shaderStore;
    std::unique_ptr<I_ShaderProgramMaker> programMaker;
    std::unique_ptr<ShaderProgramStore> programStore;
    std::unique_ptr<MaterialMaker> materialMaker;
    std::unique_ptr<MaterialStore> materialStore;
    std::unique_ptr<OGL::TextureMaker> textureMaker;
    std::unique_ptr<TextureStore> textureStore;
};

namespace {

// The folder of the file, or the current folder when the path names none.
std::string folderOf(const std::string& path) {
    // For example data/materials.cfg gives data, which MaterialMaker and ShaderMaker turn into
    // data/; a bare file name gives an empty folder, which they leave empty, so names are read
    // relative to the current directory.
    return std::filesystem::path(path).parent_path().string();
}

} // namespace

MaterialSystemFacade::MaterialSystemFacade(const std::string& path, I_ShaderProgramMaker* maker)
    : m_path(path), m_impl(std::make_unique<Impl>(folderOf(path), maker)) {}

MaterialSystemFacade::~MaterialSystemFacade() = default;

MaterialStore* MaterialSystemFacade::getMaterialStore() const {
    return m_impl->materialStore.get();
}

TextureStore* MaterialSystemFacade::getTextureStore() const {
    return m_impl->textureStore.get();
}

bool MaterialSystemFacade::addMaterial(const std::string& name) {
    return addMaterial(name, nullptr, "");
}

bool MaterialSystemFacade::addMaterial(const std::string& name, const ShaderParams* params,
                                       const std::string& path) {
    // A name already stored counts as success and keeps its material, which takes params only when
    // they are given.
    return m_impl->materialStore->add(name, params, path.empty() ? m_path : path) != nullptr;
}

Material* MaterialSystemFacade::getMaterial(const std::string& name) const {
    // Passes false, so a missing material comes back as null instead of being made here.
    return m_impl->materialStore->get(name, false);
}

I_Color* MaterialSystemFacade::getColor() {
    return m_impl->colorMaker->create();
}

I_Color* MaterialSystemFacade::getColor(const Util::RGBA& rgba) {
    return m_impl->colorMaker->create(rgba);
}

I_Color* MaterialSystemFacade::getColor(const std::string& hexText) {
    // Read as base 16, so FF000080 becomes 0xFF000080 before it is unpacked into the four
    // channels.
    const auto value = Util::strToNum<unsigned int>(hexText, 16);
    return getColor(Util::RGBA::fromPacked(value));
}

} // namespace MatSys
