#pragma once

namespace EVT {

// The framework's event types. Games number their own types from FIRST_GAME_TYPE on and register
// their names with EventStrings. Types the framework gained after games had numbered theirs
// start at FIRST_LATER_TYPE, far above any game's, so that no game's numbers move.
enum EventType : int {
    ET_INVALID = 0,
    ET_SHUTDOWN = 1,
    ET_START = 2,
    ET_END = 3,
    ET_PAUSE = 4,
    ET_RESUME = 5,
    ET_UPDATE = 6,
    ET_RENDER = 7,
    ET_SCREEN = 8,
    ET_SETMOUSE = 9,
    ET_MOUSE = 10,
    ET_ENTERLEAVE = 11,
    ET_KEY = 12,
    ET_JOYPAD = 13,
    ET_JOYSTICK = 14,
    ET_ANYINPUT = 15,
    ET_INPUT_CONTROLLER = 16,
    ET_AREA_GOTO = 17,
    ET_KICK_AUTO_PAUSER = 18,
    ET_MENU_EXIT = 19,
    ET_MENU_NEXT_ITEM = 20,
    ET_MENU_PREV_ITEM = 21,
    ET_MENU_NEXT_OPTION = 22,
    ET_MENU_PREV_OPTION = 23,
    ET_MENU_SELECT = 24,
    ET_MENU_SELECT_ITEM = 25,
    ET_MENU_GOTO_ITEM = 26,
    ET_SOUND = 27,
    ET_MUSIC = 28,
    FIRST_GAME_TYPE = 29,
    FIRST_LATER_TYPE = 1000,
    // A character typed (Event_Char).
    ET_CHAR = FIRST_LATER_TYPE,
    END_OF_LATER_TYPES
};

} // namespace EVT
