/*
 * Builds screen images by texture name. make loads the texture, finds or creates a material named
 * after it, binds the texture on unit 0, and wraps the shared quad model and that material in a
 * new ScreenImage with its own white colour. makeViaConfig adds the box and flags read from the
 * global configuration under a key. Materials created here stay in the store under the texture's
 * name, so a later call for the same texture finds them.
 */
#include "GameHelper/ScreenImageMaker.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Game/GameManager.h"
#include "GameHelper/ScreenImage.h"
#include "MatSys/I_Color.h"
#include "MatSys/Material.h"
#include "MatSys/MaterialStore.h"
#include "MatSys/MaterialSystemFacade.h"
#include "MatSys/TextureStore.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Render/I_RenderController.h"
#include "Util/RGBA.h"

#include <memory>
#include <vector>

namespace GameHelper {

namespace {

const std::string DEFAULT_MATERIAL = "DEF_TEXTURE_MAT";

} // namespace

ScreenImageMaker::ScreenImageMaker(Game::GameManager* gameManager,
                                   ModelSys::ModelSystemFacade* modelSystem,
                                   ModelSys::Model* quadModel)
    : m_gameManager(gameManager), m_modelSystem(modelSystem), m_quadModel(quadModel) {}

ScreenImage* ScreenImageMaker::make(const std::string& textureName) {
    if (!m_modelSystem || textureName.empty()) {
        return nullptr;
    }
    MatSys::MaterialSystemFacade* materials = m_modelSystem->getMaterialFacade();
    MatSys::I_Texture* texture = materials->getTextureStore()->get(textureName, true);
    if (!texture) {
        return nullptr;
    }
    MatSys::MaterialStore* store = materials->getMaterialStore();
    MatSys::Material* material = store->get(textureName, false);
    if (!material) {
        if (MatSys::Material* def = store->get(DEFAULT_MATERIAL, false)) {
            // The default material is copied, not shared, so binding this texture leaves the
            // default and other images' materials alone.
            auto copy = std::make_unique<MatSys::Material>(*def);
            // The copy is let go only when add hands back that same pointer. Any other result
            // leaves the copy to be deleted at the end of the block, and the returned material, if
            // any, is used.
            material = store->add(textureName, copy.get());
            if (material == copy.get()) {
                copy.release();
            }
        }
    }
    if (material) {
        // A material that already existed has its unit 0 rebound to this texture on every call.
        material->bindTexture(0, texture);
    }
    if (!material || !m_quadModel) {
        return nullptr;
    }
    Render::I_RenderController* renderer =
        m_gameManager ? m_gameManager->getRenderController() : nullptr;
    // A missing game manager or render controller gives a null render queue, but the image is
    // still made.
    return new ScreenImage(m_gameManager, renderer ? renderer->getRenderQueue() : nullptr,
                           {m_quadModel, material},
                           m_modelSystem->getColor(Util::RGBA(255, 255, 255, 255)));
}

ScreenImage* ScreenImageMaker::makeViaConfig(const std::string& key,
                                             const std::string& textureName) {
    std::unique_ptr<ScreenImage> image(make(textureName.empty() ? CFG::get(key) : textureName));
    if (!image) {
        return nullptr;
    }
    const CFG::InfoParser& cfg = CFG::parser();
    std::vector<int> box;
    cfg.getNumbers(key + "_BOX", box);
    if (box.size() != 4) {
        // The whole screen is used when the key does not give exactly four numbers.
        box = {0, 0, 100, 100};
    }
    image->setImageBox(box[0], box[1], box[2], box[3]);
    // A missing flag reads as false, unlike ScreenImage's own defaults of true, so such an image
    // keeps its texture's pixel size and ignores the ratio.
    image->setKeepRatio(cfg.getFlag(key + "_KEEP_RATIO"));
    image->setAllowBigger(cfg.getFlag(key + "_ALLOW_BIGGER"));
    image->setAllowSmaller(cfg.getFlag(key + "_ALLOW_SMALLER"));
    return image.release();
}

} // namespace GameHelper
