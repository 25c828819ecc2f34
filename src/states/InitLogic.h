#pragma once

#include "Game/I_LogicState.h"

#include <memory>
#include <string>

namespace Devices {
class Joypad;
class Mouse;
} // namespace Devices
namespace FontFTGL {
class FontManager;
}
namespace Game {
class GameManager;
class SoundManager;
} // namespace Game
namespace GameHelper {
class ScreenImageMaker;
}
namespace ModelSys {
class ModelSystemFacade;
}

namespace Tarvel {

class GameGraphics;
class ScreenAreaRenderer;

// The first state: builds the game-wide services once, stores them in Globals and hands over
// to the next registered state. It owns them: they go when it goes, which is after every
// other state, since the logic controller deletes the states last registered first.
class InitLogic final : public Game::I_LogicState {
public:
    // Stores the game manager (not owned) in Globals.
    explicit InitLogic(Game::GameManager* gameManager);
    InitLogic(const InitLogic&) = delete;
    InitLogic& operator=(const InitLogic&) = delete;
    // Deletes the services in the reverse order of their making and clears them in Globals.
    ~InitLogic() override;

    // Builds the services (only on the first entry) and applies the stored settings.
    void onEnter(const std::string& fromState, const std::string& exitCode) override;
    // Always "DONE", which has no transition of its own.
    std::string onUpdate(long elapsed) override;
    void doExit(const std::string& exitCode) override;

private:
    Game::GameManager* m_gameManager;
    std::unique_ptr<Devices::Mouse> m_mouse;
    std::unique_ptr<Devices::Joypad> m_joypad;
    std::unique_ptr<FontFTGL::FontManager> m_fontManager;
    std::unique_ptr<ModelSys::ModelSystemFacade> m_modelSystem;
    std::unique_ptr<GameGraphics> m_gameGraphics;
    std::unique_ptr<Game::SoundManager> m_soundManager;
    std::unique_ptr<ScreenAreaRenderer> m_screenAreaRenderer;
    std::unique_ptr<GameHelper::ScreenImageMaker> m_screenImageMaker;
};

} // namespace Tarvel
