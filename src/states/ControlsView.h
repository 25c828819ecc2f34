#pragma once

#include <memory>

namespace Game {
class GameManager;
}
namespace GameHelper {
class AutoScaledFont;
class TextView;
} // namespace GameHelper
namespace MatSys {
class I_Color;
}

namespace Tarvel {

// The controls page's text: one row per action of the game, its label and the keys, mouse and
// joypad inputs bound to it in the game's input layout ("GAME_INPUT_CFG") with the player's
// own keys applied, read when it is made; or, for a replay, the rows of the replay's layout
// ("REPLAY_INPUT_CFG"): fast forward and pause. Shown from construction to destruction, over
// the views already there.
class ControlsView final {
public:
    // Whose inputs the page lists.
    enum class Layout { GAME, REPLAY };

    // The game manager is not owned.
    explicit ControlsView(Game::GameManager* gameManager, Layout layout = Layout::GAME);
    ControlsView(const ControlsView&) = delete;
    ControlsView& operator=(const ControlsView&) = delete;
    ~ControlsView();

private:
    Game::GameManager* m_gameManager;
    std::unique_ptr<GameHelper::AutoScaledFont> m_font;
    std::unique_ptr<MatSys::I_Color> m_color;
    std::unique_ptr<GameHelper::TextView> m_view;
};

} // namespace Tarvel
