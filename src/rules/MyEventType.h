#pragma once

#include "EVT/EventTypes.h"

namespace Tarvel {

// The game's own event types, following the framework's.
enum MyEventType : int {
    ET_WON = EVT::FIRST_GAME_TYPE, // 29, reserved: nothing raises it
    ET_ENDLEVEL = 30,
    ET_GAMEOVER = 31,
    ET_FIRE = 32,
    ET_TURN_CW = 33,
    ET_TURN_CCW = 34,
    ET_START_TURN_CW = 35,
    ET_START_TURN_CCW = 36,
    ET_STOP_TURN_CW = 37,
    ET_STOP_TURN_CCW = 38,
    ET_MOUSE_AIM = 39,
    ET_AIM_AT = 40,
    // Held while a replay is watched: the game runs several times faster.
    ET_START_FAST_FORWARD = 41,
    ET_STOP_FAST_FORWARD = 42
};

} // namespace Tarvel
