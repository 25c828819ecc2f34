/*
 * Owns the screen areas and answers lookups on them. A name lookup returns the first match in
 * insertion order, and a point lookup returns the last added area that contains the point.
 * Rendering walks the areas in insertion order, so later ones are drawn after earlier ones.
 */
#include "Input/ScreenAreaController.h"

#include "Input/I_ScreenArea.h"

namespace Input {

ScreenAreaController::~ScreenAreaController() = default;

void ScreenAreaController::addArea(I_ScreenArea* area) {
    // Null is ignored, so every stored pointer can be dereferenced without a check.
    if (area != nullptr) {
        m_areas.emplace_back(area);
    }
}

I_ScreenArea* ScreenAreaController::getArea(const std::string& name) const {
    int index = find(name);
    return index < 0 ? nullptr : m_areas[static_cast<size_t>(index)].get();
}

I_ScreenArea* ScreenAreaController::getArea(float x, float y) const {
    // Searching backward returns the topmost area, the one rendered last.
    for (auto it = m_areas.rbegin(); it != m_areas.rend(); ++it) {
        if ((*it)->contains(x, y)) {
            return it->get();
        }
    }
    return nullptr;
}

int ScreenAreaController::find(const std::string& name) const {
    for (size_t i = 0; i < m_areas.size(); ++i) {
        if (m_areas[i]->getName() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool ScreenAreaController::deleteArea(const std::string& name) {
    int index = find(name);
    if (index < 0) {
        return false;
    }
    // Only the first area of that name is removed; any duplicates stay.
    m_areas.erase(m_areas.begin() + index);
    return true;
}

void ScreenAreaController::render(I_ScreenAreaRenderer* renderer, const I_ScreenArea* current) {
    for (const std::unique_ptr<I_ScreenArea>& area : m_areas) {
        area->render(renderer, area.get() == current);
    }
}

void ScreenAreaController::clearAreas() {
    m_areas.clear();
}

} // namespace Input
