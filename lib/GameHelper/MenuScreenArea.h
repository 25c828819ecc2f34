#pragma once

#include "Input/I_RelativeScreenAreaFactory.h"
#include "Input/I_ScreenArea.h"

#include <memory>
#include <string>
#include <utility>

namespace GameHelper {

class I_MenuView;

// The input area of one menu item: its rectangle is the box the view drew the item's line
// in on the last frame, so it follows font and screen size.
class MenuScreenArea : public Input::I_ScreenArea {
public:
    // Takes over the plain area, whose name, models and materials it copies. The view is not
    // owned.
    MenuScreenArea(int index, const I_MenuView* view, Input::I_ScreenArea* area);
    ~MenuScreenArea() override;

    // Goes to the wrapped area, whose rectangle no hit test uses.
    void setRect(const Geom::Rect<float>& rect) override;
    bool contains(float x, float y) const override;
    // Percent of the screen with y from the top; empty while the item has no box.
    Geom::Rect<float> getRect() const override;
    bool render(Input::I_ScreenAreaRenderer* renderer, bool highlighted) override;

private:
    int m_index;
    const I_MenuView* m_view;
    std::unique_ptr<Input::I_ScreenArea> m_area;
};

// Makes menu item areas for the relative kind "MENU_ITEM" followed by the item index.
class MenuScreenAreaFactory : public Input::I_RelativeScreenAreaFactory {
public:
    // The layout file, when given, is named in the fatal report of an unknown kind.
    explicit MenuScreenAreaFactory(const I_MenuView* view, std::string layout = {})
        : m_view(view), m_layout(std::move(layout)) {}

    // Any other kind stops the program with the fatal report.
    Input::I_ScreenArea* create(const std::string& relativeArea,
                                Input::I_ScreenArea* baseArea) override;

private:
    const I_MenuView* m_view;
    std::string m_layout;
};

} // namespace GameHelper
