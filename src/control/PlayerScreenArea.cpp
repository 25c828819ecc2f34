/*
 * Wraps an owned input area so its rectangle moves with the cannon. getRect adds the inner area's
 * offset to the player's screen position from the view, fills a zero size from configuration and
 * clamps the result onto the screen. contains and render both go through getRect, so each hit test
 * and each draw use the cannon's current position.
 */
#include "control/PlayerScreenArea.h"

#include "CFG/Global.h"
#include "CFG/InfoParser.h"
#include "Input/I_ScreenAreaRenderer.h"
#include "view/GameView.h"

#include <algorithm>

namespace Tarvel {

namespace {

// Clamped to [0, high]; a size larger than the screen pins the area to the top left.
float clampTo(float value, float high) {
    return std::max(0.0f, std::min(value, high));
}

} // namespace

PlayerScreenArea::PlayerScreenArea(const GameView* view, Input::I_ScreenArea* inner)
    : Util::NamedObject(inner->getName()), m_view(view), m_inner(inner) {
    CFG::InfoParser& cfg = CFG::parser();
    m_defaultWidth = cfg.getNumber<int>("PLAYER_BOX_WIDTH_PER");
    m_defaultHeight = cfg.getNumber<int>("PLAYER_BOX_HEIGHT_PER");
    // Copies the inner area's models and materials onto this area, though render draws with the
    // inner area's own.
    setAreaModel(inner->getAreaModel());
    setAreaMaterial(inner->getAreaMaterial());
    setHighLightModel(inner->getHighLightModel());
    setHighLightMaterial(inner->getHighLightMaterial());
}

PlayerScreenArea::~PlayerScreenArea() = default;

void PlayerScreenArea::setRect(const Geom::Rect<float>& r) {
    m_inner->setRect(r);
}

Geom::Rect<float> PlayerScreenArea::getRect() const {
    float px = 0.0f;
    float py = 0.0f;
    m_view->getPlayerScreenPos(px, py);
    const Geom::Rect<float> offset = m_inner->getRect();
    const float width = offset.width == 0.0f ? static_cast<float>(m_defaultWidth) : offset.width;
    const float height =
        offset.height == 0.0f ? static_cast<float>(m_defaultHeight) : offset.height;
    // Example: player at (90, 50), offset (−5, −5) with zero size, and defaults 20 and 10. Then x
    // = clampTo(85, 80) = 80 and y = clampTo(45, 90) = 45.
    m_rect = Geom::Rect<float>(clampTo(px + offset.x, 100.0f - width),
                               clampTo(py + offset.y, 100.0f - height), width, height);
    return m_rect;
}

bool PlayerScreenArea::contains(float x, float y) const {
    return getRect().contains(x, y);
}

bool PlayerScreenArea::render(Input::I_ScreenAreaRenderer* renderer, bool highlighted) {
    if (renderer == nullptr) {
        return highlighted;
    }
    const Geom::Rect<float> where = getRect();
    if (highlighted) {
        return renderer->draw(where, m_inner->getHighLightModel(), m_inner->getHighLightMaterial());
    }
    return renderer->draw(where, m_inner->getAreaModel(), m_inner->getAreaMaterial());
}

} // namespace Tarvel
