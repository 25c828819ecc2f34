#pragma once

#include "Game/I_ScreenWatcher.h"

namespace Game {
class GameManager;
}

namespace GameHelper {

// A screen watcher that knows its game manager. Derived classes register themselves once
// they are whole (the manager tells the size at once); leaving the manager's list is done
// here, on destruction.
class ScreenWatcher : public Game::I_ScreenWatcher {
public:
    // The manager is not owned and may be null.
    explicit ScreenWatcher(Game::GameManager* gameManager);
    ScreenWatcher(const ScreenWatcher&) = delete;
    ScreenWatcher& operator=(const ScreenWatcher&) = delete;
    ~ScreenWatcher() override;

    Game::GameManager* getGameManager() const { return m_gameManager; }

protected:
    // Adds this watcher to the manager's list.
    void watchScreen();

private:
    Game::GameManager* m_gameManager;
};

} // namespace GameHelper
