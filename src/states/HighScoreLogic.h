#pragma once

#include "EVT/I_EventConsumer.h"
#include "Game/I_LogicState.h"
#include "Menu/CallBackInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {
class GameManager;
}
namespace GameHelper {
class AutoScaledFont;
class MenuLogicHelper;
class TextView;
} // namespace GameHelper
namespace MatSys {
class I_Color;
}
namespace Menu {
class MenuPage;
}

namespace Tarvel {

// The high-score table, and before it, after a game that entered the table, the naming of
// that game. A name is typed (letters of any script and digits that the menu font can draw,
// space, backspace; Return or Escape confirms) or picked with the menu's items (step a letter,
// add it, rub out, done), so a mouse or a joypad can name a game too. The name is saved at once
// when it is confirmed, or as far as it was typed when the window closes. The table shows the
// game's entry in its own colour.
class HighScoreLogic final : public Game::I_LogicState, public EVT::I_EventConsumer {
public:
    // The state's result when the table is left.
    static const std::string STATE_DONE;

    // The game manager is not owned.
    // tableCode is the exit code with which the menus ask for the table alone.
    HighScoreLogic(Game::GameManager* gameManager, std::string tableCode);
    HighScoreLogic(const HighScoreLogic&) = delete;
    HighScoreLogic& operator=(const HighScoreLogic&) = delete;
    ~HighScoreLogic() override;

    // From the menus (the table code) the table; after a game the game's entry, which the
    // settings recorded, is named first when it entered the table.
    void onEnter(const std::string& fromState, const std::string& exitCode) override;
    std::string onUpdate(long elapsed) override;
    void doExit(const std::string& exitCode) override;
    // Typed characters and keys while a game is named.
    void handleEvent(EVT::I_Event* event) override;

    // The pages' reports; they only change the name or switch pages.
    void nameMenuChoice(const Menu::CallBackInfo& info);
    void tableMenuChoice(const Menu::CallBackInfo& info);

private:
    void buildNamePage();
    void buildTablePage();
    void showTable();
    // Adds a letter, digit or space the menu font draws while the name is shorter than the
    // longest kept.
    void type(char32_t codePoint);
    // The name so far, or the one the game entered under when nothing was typed, saved.
    void keepName();
    void confirmName();
    // The letter item back at the letter the callbacks last saw.
    void restoreLetter();

    Game::GameManager* m_gameManager;
    std::string m_tableCode;
    std::unique_ptr<GameHelper::AutoScaledFont> m_menuFont;
    std::unique_ptr<GameHelper::AutoScaledFont> m_tableFont;
    std::unique_ptr<GameHelper::MenuLogicHelper> m_menuHelper;
    std::unique_ptr<MatSys::I_Color> m_tableColor;
    std::unique_ptr<GameHelper::TextView> m_tableView;
    std::unique_ptr<Menu::MenuPage> m_namePage;
    std::unique_ptr<Menu::MenuPage> m_tablePage;
    // The index of the game's entry, -1 for none.
    int m_row = -1;
    bool m_naming = false;
    std::string m_name;
    // The picker's letters, each one UTF-8 character, and the one it shows.
    std::vector<std::string> m_letters;
    int m_letter = 0;
    // A typed key also raises the menu layout's event for it (Space and Return select, Escape
    // leaves) at the next update; reports are ignored until the update after that.
    int m_keyEcho = 0;
    std::string m_nextState;
};

} // namespace Tarvel
