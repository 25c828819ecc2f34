/*
 * Fills the type-name table with the framework's names at construction and answers lookups in both
 * directions. Types 0 to 28 take their names from one array indexed by type. The later types take
 * theirs from a second array, offset by FIRST_LATER_TYPE. Static asserts tie each array's length
 * to the enum, so adding a type without a name fails to compile.
 */
#include "EVT/EventStrings.h"

#include "EVT/EventTypes.h"

namespace EVT {

EventStrings::EventStrings() {
    // "SETMOUESE" is the name configuration files use for type 9.
    static const char* const l_names[] = {"INVALID",
                                          "SHUTDOWN",
                                          "START",
                                          "END",
                                          "PAUSE",
                                          "RESUME",
                                          "UPDATE",
                                          "RENDER",
                                          "SCREEN",
                                          "SETMOUESE",
                                          "MOUSE",
                                          "ENTERLEAVE",
                                          "KEY",
                                          "JOYPAD",
                                          "JOYSTICK",
                                          "ANYINPUT",
                                          "INPUT_CONTROLLER",
                                          "AREA_GOTO",
                                          "KICK_AUTO_PAUSER",
                                          "MENU_EXIT",
                                          "MENU_NEXT_ITEM",
                                          "MENU_PREV_ITEM",
                                          "MENU_NEXT_OPTION",
                                          "MENU_PREV_OPTION",
                                          "MENU_SELECT",
                                          "MENU_SELECT_ITEM",
                                          "MENU_GOTO_ITEM",
                                          "SOUND",
                                          "MUSIC"};
    // With 29 names and FIRST_GAME_TYPE at 29, l_names[type] is the name of each type.
    static_assert(sizeof(l_names) / sizeof(l_names[0]) == FIRST_GAME_TYPE);
    for (int type = 0; type < FIRST_GAME_TYPE; ++type) {
        add(type, l_names[type]);
    }
    static const char* const l_laterNames[] = {"CHAR"};
    // The later range is 1000 up to, but not including, 1001, so one name is needed and ET_CHAR is
    // named "CHAR".
    static_assert(sizeof(l_laterNames) / sizeof(l_laterNames[0]) ==
                  END_OF_LATER_TYPES - FIRST_LATER_TYPE);
    for (int type = FIRST_LATER_TYPE; type < END_OF_LATER_TYPES; ++type) {
        add(type, l_laterNames[type - FIRST_LATER_TYPE]);
    }
}

void EventStrings::add(int type, const std::string& name) {
    m_mapping.add(type, name);
}

int EventStrings::toType(const std::string& name) const {
    const int* type = m_mapping.findA(name);
    // Type 0 is registered as "INVALID", so that name and any unknown name both give 0.
    return type ? *type : ET_INVALID;
}

std::string EventStrings::toName(int type) const {
    const std::string* name = m_mapping.findB(type);
    // Returned by value, so an unknown type can yield a fresh empty string.
    return name ? *name : std::string();
}

} // namespace EVT
