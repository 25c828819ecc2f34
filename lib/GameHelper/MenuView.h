#pragma once

#include "GameHelper/I_MenuView.h"
#include "MathStuff/Orientation.h"

#include <memory>
#include <string>

namespace AFont {
class I_Font;
}
namespace Input {
class InputController;
}
namespace MatSys {
class I_Color;
class I_Texture;
} // namespace MatSys
namespace Render {
class I_RenderController;
}

namespace GameHelper {

// Draws a title and one line per menu item, the current item marked by its own prefix,
// postfix and colour, with each item's selected option in a second column. Layout comes from
// the "MENU_" keys of the global configuration.
class MenuView : public I_MenuView {
public:
    // The render controller, font and texture are not owned; the input controller and the two
    // colours are.
    MenuView(Render::I_RenderController* renderController, Input::InputController* inputController,
             AFont::I_Font* font, MatSys::I_Texture* texture, MatSys::I_Color* itemColor,
             MatSys::I_Color* currentColor);
    MenuView(const MenuView&) = delete;
    MenuView& operator=(const MenuView&) = delete;
    ~MenuView() override;

    void setPause(bool paused) override;
    void setScreenSize(int width, int height) override;
    void onUpdate(long elapsed) override;
    void onRender() override;
    EVT::I_Event* onInput(EVT::I_Event* event) override;
    Game::ViewBox getViewBox() const override;

    void setPage(Menu::MenuPage* page, const std::string& title) override;
    const ItemBoxes& getItemBoxes() const override { return m_itemBoxes; }
    void getScreenSize(int& width, int& height) const override;

    Input::InputController* getInputController() const { return m_inputController.get(); }

private:
    // With the trace on, says what the frame shows once it differs from the last one said.
    void traceShown();

    Render::I_RenderController* m_renderController;
    AFont::I_Font* m_font;
    MatSys::I_Texture* m_texture;
    std::unique_ptr<Input::InputController> m_inputController;
    std::unique_ptr<MatSys::I_Color> m_itemColor;
    std::unique_ptr<MatSys::I_Color> m_currentColor;
    int m_width = 0;
    int m_height = 0;
    MathStuff::Orientation<float> m_camera;
    Menu::MenuPage* m_page = nullptr;
    std::string m_title;
    int m_titleX;
    int m_titleY;
    int m_menuX;
    int m_menuY;
    int m_optionX;
    std::string m_selectPrefix;
    std::string m_selectPostfix;
    std::string m_itemPrefix;
    std::string m_itemPostfix;
    ItemBoxes m_itemBoxes;
    std::string m_traced;
};

} // namespace GameHelper
