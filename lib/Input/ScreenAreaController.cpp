#include "Input/ScreenAreaController.h"

#include "Input/I_ScreenArea.h"

namespace Input {

ScreenAreaController::~ScreenAreaController() {
    clearAreas();
}

void ScreenAreaController::addArea(I_ScreenArea* area) {
    if (area != nullptr) {
        m_areas.push_back(area);
    }
}

I_ScreenArea* ScreenAreaController::getArea(const std::string& name) const {
    int index = find(name);
    return index < 0 ? nullptr : m_areas[static_cast<size_t>(index)];
}

I_ScreenArea* ScreenAreaController::getArea(float x, float y) const {
    for (auto it = m_areas.rbegin(); it != m_areas.rend(); ++it) {
        if ((*it)->contains(x, y)) {
            return *it;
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
    delete m_areas[static_cast<size_t>(index)];
    m_areas.erase(m_areas.begin() + index);
    return true;
}

void ScreenAreaController::render(I_ScreenAreaRenderer* renderer, const I_ScreenArea* current) {
    for (I_ScreenArea* area : m_areas) {
        area->render(renderer, area == current);
    }
}

void ScreenAreaController::clearAreas() {
    for (I_ScreenArea* area : m_areas) {
        delete area;
    }
    m_areas.clear();
}

} // namespace Input
