#pragma once

#include "Util/Singleton.h"

namespace Game {
class GameManager;
class LogicController;
class SoundManager;
} // namespace Game
namespace ModelSys {
class ModelSystemFacade;
}
namespace AFont {
class I_FontManager;
}
namespace GameHelper {
class ScreenImageMaker;
}

namespace Tarvel {

class GameGraphics;
class ScreenAreaRenderer;

// The game's shared services, filled in at start-up, and the record of the running game.
// The services are not owned here: the init and exit states create and delete them.
class Globals final : public Util::Singleton<Globals> {
    friend class Util::Singleton<Globals>;

public:
    struct Vars {
        // Levels completed in the current game; 0 while the first level is played.
        int level = 0;
        // Ammunition left over at the last level end.
        int bonus = 0;
        int score = 0;
        int bestScore = 0;
    };

    static Vars VARS;

    Game::GameManager* gameManager = nullptr;
    ModelSys::ModelSystemFacade* modelSystem = nullptr;
    GameGraphics* gameGraphics = nullptr;
    Game::SoundManager* soundManager = nullptr;
    AFont::I_FontManager* fontManager = nullptr;
    ScreenAreaRenderer* screenAreaRenderer = nullptr;
    GameHelper::ScreenImageMaker* screenImageMaker = nullptr;
    Game::LogicController* logicController = nullptr;

private:
    Globals() = default;
};

} // namespace Tarvel
