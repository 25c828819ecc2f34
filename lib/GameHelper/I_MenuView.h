#pragma once

#include "Game/I_View.h"
#include "Geom/Rect.h"

#include <string>
#include <vector>

namespace Menu {
class MenuPage;
}

namespace GameHelper {

// A view that draws a menu page and knows where it drew each item.
class I_MenuView : public Game::I_View {
public:
    using ItemBoxes = std::vector<Geom::Rect<int>>;

    ~I_MenuView() override = default;

    // The page is not owned.
    virtual void setPage(Menu::MenuPage* page, const std::string& title) = 0;
    // One box per item line of the last frame, in pixels: x, y of the top edge counted from
    // the bottom of the screen, width, height.
    virtual const ItemBoxes& getItemBoxes() const = 0;
    virtual void getScreenSize(int& width, int& height) const = 0;
};

} // namespace GameHelper
