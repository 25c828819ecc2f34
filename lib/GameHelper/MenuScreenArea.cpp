/*
 * Turns the boxes a menu view drew into input areas. The factory wraps each plain area whose
 * relative kind starts with MENU_ITEM. Each wrapped area works out its rectangle again on every
 * call, from the view's last boxes and screen size, so hit tests and drawing follow the current
 * layout.
 */
#include "GameHelper/MenuScreenArea.h"

#include "GameHelper/I_MenuView.h"
#include "Input/I_ScreenAreaRenderer.h"
#include "Util/Fatal.h"
#include "Util/StrToNum.h"

namespace GameHelper {

namespace {

const std::string MENU_ITEM = "MENU_ITEM";

} // namespace

MenuScreenArea::MenuScreenArea(int index, const I_MenuView* view, Input::I_ScreenArea* area)
    : Util::NamedObject(area->getName()), m_index(index), m_view(view), m_area(area) {
    setAreaModel(area->getAreaModel());
    setAreaMaterial(area->getAreaMaterial());
    setHighLightModel(area->getHighLightModel());
    setHighLightMaterial(area->getHighLightMaterial());
}

MenuScreenArea::~MenuScreenArea() = default;

void MenuScreenArea::setRect(const Geom::Rect<float>& rect) {
    m_area->setRect(rect);
}

Geom::Rect<float> MenuScreenArea::getRect() const {
    const I_MenuView::ItemBoxes& boxes = m_view->getItemBoxes();
    int width = 0;
    int height = 0;
    m_view->getScreenSize(width, height);
    // A negative or too-large index, or an unset screen size, gives an empty rectangle, which
    // contains() then rejects.
    if (m_index < 0 || static_cast<size_t>(m_index) >= boxes.size() || width <= 0 || height <= 0) {
        return {};
    }
    const Geom::Rect<int>& box = boxes[static_cast<size_t>(m_index)];
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Pixels with y counted from the bottom become percent with y from the top. On an 800x600
    // screen, a box at x 80, y 450 gives x 10 and y 25.
    return {100.0f * static_cast<float>(box.x) / w, 100.0f - 100.0f * static_cast<float>(box.y) / h,
            100.0f * static_cast<float>(box.width) / w,
            100.0f * static_cast<float>(box.height) / h};
}

bool MenuScreenArea::contains(float x, float y) const {
    const Geom::Rect<float> rect = getRect();
    // An item without a box has no extent, not even a point.
    return rect.width > 0.0f && rect.height > 0.0f && rect.contains(x, y);
}

bool MenuScreenArea::render(Input::I_ScreenAreaRenderer* renderer, bool highlighted) {
    if (renderer == nullptr) {
        return false;
    }
    if (highlighted) {
        return renderer->draw(getRect(), getHighLightModel(), getHighLightMaterial());
    }
    return renderer->draw(getRect(), getAreaModel(), getAreaMaterial());
}

Input::I_ScreenArea* MenuScreenAreaFactory::create(const std::string& relativeArea,
                                                   Input::I_ScreenArea* baseArea) {
    // Holding the base here deletes it whenever this function leaves without reaching the release
    // below.
    std::unique_ptr<Input::I_ScreenArea> base(baseArea);
    if (relativeArea.compare(0, MENU_ITEM.size(), MENU_ITEM) != 0) {
        const std::string where =
            (m_layout.empty() ? "" : m_layout + ": ") + "area " + base->getName();
        Util::stopOnDataFault("Unknown Menu ScreenArea type: " + relativeArea + " (" + where + ")");
    }
    // The text after MENU_ITEM is read as a base-10 index, so MENU_ITEM2 is index 2, the third
    // box.
    const int index = Util::strToNum<int>(relativeArea.substr(MENU_ITEM.size()), 10);
    return new MenuScreenArea(index, m_view, base.release());
}

} // namespace GameHelper
