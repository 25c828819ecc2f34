#pragma once

#include <memory>
#include <string>
#include <vector>

namespace AFont {
class I_Font;
}
namespace Game {
class GameManager;
}
namespace GameHelper {
class AutoScaledFont;
class MenuLogicHelper;
} // namespace GameHelper

namespace Tarvel {

// What the three menu states (main menu, pause, high scores) set up alike: the menu's font,
// its view on the "MENU" screen area with the menu's texture and colours, and the helper that
// shows their pages through the menu's input layout.
class MenuPageSetup final {
public:
    MenuPageSetup() = delete;

    // The menu font, scaled to the window by the game manager.
    static std::unique_ptr<GameHelper::AutoScaledFont> makeFont(Game::GameManager* gameManager);
    // A new menu view drawing with font (not owned), handed to a new helper, which owns the
    // view and its input controller.
    static std::unique_ptr<GameHelper::MenuLogicHelper> makeMenu(Game::GameManager* gameManager,
                                                                 AFont::I_Font* font);

    // The list a key holds, every entry.
    static std::vector<std::string> readList(const std::string& key);
};

} // namespace Tarvel
