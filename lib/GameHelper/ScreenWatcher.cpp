/*
 * Puts a watcher on its game manager's list on request and takes it off on destruction. A null
 * manager makes both do nothing.
 */
#include "GameHelper/ScreenWatcher.h"

#include "Game/GameManager.h"

namespace GameHelper {

ScreenWatcher::ScreenWatcher(Game::GameManager* gameManager) : m_gameManager(gameManager) {}

ScreenWatcher::~ScreenWatcher() {
    if (m_gameManager) {
        m_gameManager->removeScreenWatcher(this);
    }
}

void ScreenWatcher::watchScreen() {
    if (m_gameManager) {
        m_gameManager->addScreenWatcher(this);
    }
}

} // namespace GameHelper
