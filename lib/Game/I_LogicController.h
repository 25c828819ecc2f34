/*
 * The logic the game manager drives: each pause change, then each update's elapsed time.
 */
#pragma once

namespace Game {

class I_LogicController {
public:
    virtual ~I_LogicController() = default;

    virtual void setPause(bool paused) = 0;
    virtual void onUpdate(long elapsed) = 0;
};

} // namespace Game
