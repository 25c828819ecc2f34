#include "Game/ViewManager.h"

#include "Game/I_View.h"

#include <algorithm>

namespace Game {

ViewManager::ViewManager() = default;

ViewManager::~ViewManager() = default;

void ViewManager::add(I_View* view) {
    m_pendingAdditions.push_back(view);
    view->setScreenSize(m_width, m_height);
}

void ViewManager::remove(I_View* view) {
    // A view added and removed within one pass must not be added afterwards: its owner may
    // already have deleted it.
    auto pending = std::find(m_pendingAdditions.begin(), m_pendingAdditions.end(), view);
    if (pending != m_pendingAdditions.end()) {
        m_pendingAdditions.erase(pending);
    }
    m_pendingRemovals.push_back(view);
}

void ViewManager::doPendingUpdates() {
    for (I_View* view : m_pendingRemovals) {
        auto it = std::find(m_views.begin(), m_views.end(), view);
        if (it != m_views.end()) {
            m_views.erase(it);
        }
    }
    m_pendingRemovals.clear();
    m_views.insert(m_views.end(), m_pendingAdditions.begin(), m_pendingAdditions.end());
    m_pendingAdditions.clear();
}

bool ViewManager::viewStillValid(const I_View* view) const {
    return std::find(m_pendingRemovals.begin(), m_pendingRemovals.end(), view) ==
           m_pendingRemovals.end();
}

void ViewManager::setPause(bool) {}

void ViewManager::setScreenSize(int width, int height) {
    if (width == m_width && height == m_height) {
        return;
    }
    m_width = width;
    m_height = height;
    // Views still waiting for their first pass were told the old size when added. Those that
    // are added while views are told come with the new size already, so only these are told.
    const std::vector<I_View*> waiting = m_pendingAdditions;
    // By index, as the views called may add or remove views. A view whose removal is pending
    // may already be gone: its owner may delete it right after removing it.
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        if (viewStillValid(m_views[i])) {
            m_views[i]->setScreenSize(width, height);
        }
    }
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        // Removing a waiting view takes it off the list at once.
        if (std::find(m_pendingAdditions.begin(), m_pendingAdditions.end(), waiting[i]) !=
            m_pendingAdditions.end()) {
            waiting[i]->setScreenSize(width, height);
        }
    }
}

void ViewManager::onUpdate(long elapsed) {
    doPendingUpdates();
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        if (viewStillValid(m_views[i])) {
            m_views[i]->onUpdate(elapsed);
        }
    }
}

void ViewManager::onRender() {
    doPendingUpdates();
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        if (viewStillValid(m_views[i])) {
            m_views[i]->onRender();
        }
    }
}

void ViewManager::onInput(EVT::I_Event* event) {
    doPendingUpdates();
    for (std::size_t i = m_views.size(); i-- > 0 && event;) {
        if (viewStillValid(m_views[i])) {
            event = m_views[i]->onInput(event);
        }
    }
}

void ViewManager::getScreenSize(int& width, int& height) const {
    width = m_width;
    height = m_height;
}

} // namespace Game
