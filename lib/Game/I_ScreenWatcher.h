#pragma once

namespace Game {

// Told the screen size when it becomes known and whenever it changes.
class I_ScreenWatcher {
public:
    virtual ~I_ScreenWatcher() = default;

    virtual void setScreenSize(int width, int height) = 0;
};

} // namespace Game
