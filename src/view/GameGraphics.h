#pragma once

#include "ModelSys/ModelMatPair.h"

#include <memory>
#include <string>
#include <vector>

namespace ModelSys {
class ModelSystemFacade;
}

namespace Tarvel {

// Every model the game draws, with the material it is drawn with, loaded by name from the
// configuration through the model system of Globals. The models belong to this object.
class GameGraphics final {
public:
    enum Graphic {
        COW = 0,
        BADGER = 1,
        COW_EXPLODE = 2,
        BADGER_EXPLODE = 3,
        PLAYER = 4,
        SCREEN_IMAGE = 5,
        GROUND = 6,
        NUM_GRAPHICS = 7
    };

    GameGraphics();
    GameGraphics(const GameGraphics&) = delete;
    GameGraphics& operator=(const GameGraphics&) = delete;
    // Deletes the models; it must go before the model system whose meshes they draw.
    virtual ~GameGraphics();

    // Loads every graphic, once.
    virtual void init();
    // The model of name"_MODEL_NAME" in name"_MODEL_FILE" with the material name"_MATERIAL"
    // (none when that key is empty: the model's own materials). A graphic that cannot be
    // loaded stops the program with the fatal report.
    virtual ModelSys::ModelMatPair getModelAndMat(const std::string& name);
    // (null, null) before init and for no graphic.
    virtual const ModelSys::ModelMatPair& get(Graphic graphic) const;

    // The configuration name of the graphic: the enumerator's text.
    static std::string getName(Graphic graphic);

private:
    ModelSys::ModelSystemFacade* m_modelSystem;
    std::vector<ModelSys::ModelMatPair> m_graphics;
    std::vector<std::unique_ptr<ModelSys::Model>> m_models;
};

} // namespace Tarvel
