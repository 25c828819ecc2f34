/*
 * Draws the area's rectangle through a renderer, with the highlight model and material or the
 * plain ones; the result is whatever the renderer's draw returns.
 */
#include "Input/ScreenArea.h"

#include "Input/I_ScreenAreaRenderer.h"

namespace Input {

ScreenArea::ScreenArea(const std::string& name, const Geom::Rect<float>& rect)
    : Util::NamedObject(name), m_rect(rect) {}

ScreenArea::~ScreenArea() = default;

bool ScreenArea::render(I_ScreenAreaRenderer* renderer, bool highlighted) {
    if (renderer == nullptr) {
        return false;
    }
    if (highlighted) {
        return renderer->draw(m_rect, getHighLightModel(), getHighLightMaterial());
    }
    return renderer->draw(m_rect, getAreaModel(), getAreaMaterial());
}

} // namespace Input
