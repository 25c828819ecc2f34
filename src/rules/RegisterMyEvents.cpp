/*
 * Gives each of the game's event type numbers its name in the shared event string table. This
 * happens once, in the constructor of a namespace-scope static object in this file, during static
 * initialization.
 */
#include "rules/RegisterMyEvents.h"

#include "EVT/EventStrings.h"
#include "rules/MyEventType.h"

namespace Tarvel {

RegisterMyEvents::RegisterMyEvents() {
    static const struct {
        int type;
        const char* name;
    } l_types[] = {
        {ET_WON, "WON"},
        {ET_ENDLEVEL, "ENDLEVEL"},
        {ET_GAMEOVER, "GAMEOVER"},
        {ET_FIRE, "FIRE"},
        {ET_TURN_CW, "TURN_CW"},
        {ET_TURN_CCW, "TURN_CCW"},
        {ET_START_TURN_CW, "START_TURN_CW"},
        {ET_START_TURN_CCW, "START_TURN_CCW"},
        {ET_STOP_TURN_CW, "STOP_TURN_CW"},
        {ET_STOP_TURN_CCW, "STOP_TURN_CCW"},
        {ET_MOUSE_AIM, "MOUSE_AIM"},
        {ET_AIM_AT, "AIM_AT"},
        {ET_START_FAST_FORWARD, "START_FAST_FORWARD"},
        {ET_STOP_FAST_FORWARD, "STOP_FAST_FORWARD"},
    };
    EVT::EventStrings& strings = EVT::EventStrings::instance();
    for (const auto& entry : l_types) {
        strings.add(entry.type, entry.name);
    }
}

namespace {
// Building this object is the registration; nothing else uses it.
const RegisterMyEvents s_registerMyEvents;
}

} // namespace Tarvel
