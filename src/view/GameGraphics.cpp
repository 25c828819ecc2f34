/*
 * Loads the game's models with their materials, one pair per Graphic, and hands them out by
 * enumerator. init walks GRAPHIC_NAMES and stores the pair that getModelAndMat makes for each
 * name; a second call does nothing. A graphic whose model, or whose named material, cannot be made
 * stops the program. A model that was still made despite a problem only warns, once.
 */
#include "view/GameGraphics.h"

#include "CFG/Global.h"
#include "MatSys/Material.h"
#include "ModelSys/Model.h"
#include "ModelSys/ModelSystemFacade.h"
#include "Util/Fatal.h"
#include "Util/Warning.h"
#include "rules/Globals.h"

namespace Tarvel {

namespace {

// Indexed by Graphic, so each name must sit at its enumerator's place; a new enumerator needs its
// name added here in the same position.
const char* const GRAPHIC_NAMES[GameGraphics::NUM_GRAPHICS] = {
    "COW", "BADGER", "COW_EXPLODE", "BADGER_EXPLODE", "PLAYER", "SCREEN_IMAGE", "GROUND",
};

} // namespace

GameGraphics::GameGraphics() : m_modelSystem(Globals::instance().modelSystem) {}

GameGraphics::~GameGraphics() = default;

std::string GameGraphics::getName(Graphic graphic) {
    // Values outside the enumerators, NUM_GRAPHICS included, give an empty name instead of reading
    // past the array.
    if (graphic < 0 || graphic >= NUM_GRAPHICS) {
        return std::string();
    }
    return GRAPHIC_NAMES[graphic];
}

void GameGraphics::init() {
    if (!m_graphics.empty()) {
        return;
    }
    for (int g = 0; g < NUM_GRAPHICS; ++g) {
        m_graphics.push_back(getModelAndMat(GRAPHIC_NAMES[g]));
    }
}

ModelSys::ModelMatPair GameGraphics::getModelAndMat(const std::string& name) {
    // For "COW", the keys read are COW_MATERIAL, COW_MODEL_NAME and COW_MODEL_FILE.
    const std::string materialName = CFG::get(name + "_MATERIAL");
    const std::string modelName = CFG::get(name + "_MODEL_NAME");
    const std::string modelFile = CFG::get(name + "_MODEL_FILE");
    ModelSys::ModelMatPair pair(nullptr, nullptr);
    // The models belong to the game: with the facade owning them as well they would be
    // deleted twice.
    if (m_modelSystem) {
        m_modelSystem->setFacadeOwnsModels(false);
    }
    // What went wrong, appended to the fatal report or, for a model that was still made,
    // warned about.
    std::string problem = m_modelSystem ? std::string() : std::string("there is no model system");
    if (!materialName.empty()) {
        if (m_modelSystem && m_modelSystem->addMaterial(materialName)) {
            pair.second = m_modelSystem->getMaterial(materialName);
            pair.first = m_modelSystem->makeViaModelFile(modelFile, modelName, problem);
        } else if (m_modelSystem) {
            // Why is told where it is known, in the material system's warnings.
            problem = "material " + materialName + " could not be made";
        }
        // The model is deleted before the fatal report, so a model made without its material is
        // not left behind.
        if (!pair.first || !pair.second) {
            delete pair.first;
            Util::stopOnDataFault("GameGraphics - Failed to get Model+Material for: " + name +
                                  ": " + problem);
        }
    } else {
        pair.first = m_modelSystem ? m_modelSystem->makeViaModelFile(modelFile, modelName, problem)
                                   : nullptr;
        if (!pair.first) {
            Util::stopOnDataFault("GameGraphics - Failed to get Model for: " + name + ": " +
                                  problem);
        }
    }
    if (!problem.empty()) {
        Util::warnOnce("Can't fully make model " + (modelName.empty() ? modelFile : modelName) +
                       " of " + name + ": " + problem);
    }
    // m_models takes the model and deletes it with this object; the returned pair and m_graphics
    // only point at it.
    m_models.emplace_back(pair.first);
    return pair;
}

const ModelSys::ModelMatPair& GameGraphics::get(Graphic graphic) const {
    // A static null pair gives a reference that stays valid for lookups before init or out of
    // range.
    static const ModelSys::ModelMatPair l_none(nullptr, nullptr);
    // The sign is tested before the cast value is compared, because a negative Graphic cast to
    // size_t would become a huge index.
    const auto index = static_cast<std::size_t>(graphic);
    return graphic >= 0 && index < m_graphics.size() ? m_graphics[index] : l_none;
}

} // namespace Tarvel
