/*
 * Draws a menu page with one font in a full-screen 2D view. It draws the title, then each item's
 * label and option text on rows going down the screen, with the current item in its own colour and
 * decoration. While drawing it records one box per item for hit tests. After each frame it sends a
 * line to the frame trace when the shown state has changed. Positions come from configuration as
 * percent of the last screen size set.
 */
#include "GameHelper/MenuView.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Font/I_Font.h"
#include "Game/FrameTrace.h"
#include "GameCore/GHUtil.h"
#include "GameHelper/RenderHelper.h"
#include "Input/InputController.h"
#include "MatSys/I_Color.h"
#include "Menu/MenuItem.h"
#include "Menu/MenuPage.h"
#include "Render/I_RenderController.h"
#include "Render/ViewData.h"

#include <algorithm>

namespace GameHelper {

MenuView::MenuView(Render::I_RenderController* renderController,
                   Input::InputController* inputController, AFont::I_Font* font,
                   MatSys::I_Texture* texture, MatSys::I_Color* itemColor,
                   MatSys::I_Color* currentColor)
    : m_renderController(renderController), m_font(font), m_texture(texture),
      m_inputController(inputController), m_itemColor(itemColor), m_currentColor(currentColor) {
    CFG::InfoParser& cfg = CFG::parser();
    m_titleX = cfg.getNumber<int>("MENU_TITLE_X_PER");
    // The configured y counts from the top; 100 minus it counts from the bottom, as the drawing
    // positions do, so 20 becomes 80.
    m_titleY = 100 - cfg.getNumber<int>("MENU_TITLE_Y_PER");
    m_menuX = cfg.getNumber<int>("MENU_X_PER");
    m_menuY = 100 - cfg.getNumber<int>("MENU_Y_PER");
    m_optionX = cfg.getNumber<int>("MENU_OPTION_X_PER");
    m_selectPrefix = cfg.get("MENU_SELECT_PREFIX");
    m_selectPostfix = cfg.get("MENU_SELECT_POSTFIX");
    m_itemPrefix = cfg.get("MENU_ITEM_PREFIX");
    m_itemPostfix = cfg.get("MENU_ITEM_POSTFIX");
    m_camera = GHUtil::getOrientationFromCfg("MENU_CAMERA");
}

MenuView::~MenuView() = default;

void MenuView::setPause(bool) {}

void MenuView::setScreenSize(int width, int height) {
    m_width = width;
    m_height = height;
}

void MenuView::getScreenSize(int& width, int& height) const {
    width = m_width;
    height = m_height;
}

Game::ViewBox MenuView::getViewBox() const {
    return {0, 0, m_width, m_height};
}

void MenuView::onUpdate(long elapsed) {
    if (m_inputController) {
        m_inputController->onUpdate(elapsed);
    }
}

EVT::I_Event* MenuView::onInput(EVT::I_Event* event) {
    return m_inputController ? m_inputController->onInput(event) : event;
}

void MenuView::setPage(Menu::MenuPage* page, const std::string& title) {
    m_page = page;
    m_title = title;
}

void MenuView::onRender() {
    // Boxes are cleared every frame, so with no page or no font the view reports no items and
    // every menu area is empty.
    m_itemBoxes.clear();
    if (m_page == nullptr) {
        return;
    }
    m_renderController->pushViewData();
    m_renderController->setViewData(RenderHelper::view2D(0, 0, m_width, m_height));
    m_renderController->setCamera(m_camera);

    if (m_inputController) {
        m_inputController->onRender();
    }

    if (m_font != nullptr) {
        // Percent times screen size over 100 in integer maths: 50 percent of a 1023-pixel width
        // gives 511.
        m_font->display(m_title, FTPoint(m_titleX * m_width / 100, m_titleY * m_height / 100, 0),
                        m_currentColor.get(), nullptr);

        const int x = m_menuX * m_width / 100;
        float y = static_cast<float>(m_menuY * m_height / 100);
        const int optionX = m_optionX * m_width / 100;
        const int size = m_font->getSize();
        const auto& items = m_page->getItemList();
        const auto current = m_page->getCurItemItr();
        for (auto it = items.begin(); it != items.end(); ++it) {
            const bool isCurrent = it == current;
            const std::string text = isCurrent
                                         ? m_selectPrefix + (*it)->getItemText() + m_selectPostfix
                                         : m_itemPrefix + (*it)->getItemText() + m_itemPostfix;
            MatSys::I_Color* color = isCurrent ? m_currentColor.get() : m_itemColor.get();
            // The returned point's x is taken as where the label ends.
            const FTPoint pen = m_font->display(text, FTPoint(x, y, 0), color, m_texture);
            const std::string option = (*it)->getOptionText();
            const FTPoint optionPen =
                m_font->display(option, FTPoint(optionX, y, 0), color, m_texture);
            // The whole row is the item's: its label, the gap and its value.
            const float end = option.empty() ? pen.Xf() : std::max(pen.Xf(), optionPen.Xf());
            // The box's y is the drawing y plus one font size, which is its top edge counted from
            // the bottom. A row drawn at 400 with size 24 gets y 424, height 24, and a width from
            // x to the row's end.
            m_itemBoxes.emplace_back(x, static_cast<int>(y) + size, static_cast<int>(end) - x,
                                     size);
            // Each following row is drawn lower by the font's row height.
            y -= m_font->getRowHeight();
        }
    }
    m_renderController->popViewData();
    traceShown();
}

void MenuView::traceShown() {
    Game::FrameTrace& trace = Game::frameTrace();
    if (!trace.enabled()) {
        return;
    }
    // The page by its title, the current item by its place and text, and its value.
    std::string line = "MENU: " + m_title + " | ";
    // Runs only after a page was set, because onRender returns before this point without one; it
    // does not depend on a font.
    const auto& items = m_page->getItemList();
    const auto current = m_page->getCurItemItr();
    if (current != items.end()) {
        // The place is the current item's zero-based index.
        line += std::to_string(current - items.begin()) + ": " + (*current)->getItemText();
        const std::string option = (*current)->getOptionText();
        if (!option.empty()) {
            line += " = " + option;
        }
    }
    // Only a changed line is sent, so a menu that stays the same is traced once rather than every
    // frame.
    if (line != m_traced) {
        m_traced = line;
        trace.onFrameShown(line);
    }
}

} // namespace GameHelper
