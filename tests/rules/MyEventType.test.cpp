/*
 * Checks that the game's event types 29 to 42 are registered in the shared EventStrings table
 * under their names, in both directions, with the framework's own names still present. It also
 * checks that cloning an aim event keeps its type, its screen position and its slopes.
 */
#include "rules/MyEventType.h"
#include "EVT/EventStrings.h"
#include "rules/Event_AimAt.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The names are registered before main runs, so configuration read at start-up finds them.
TEST(MyEventType, GameTypesAreRegisteredByNameBeforeMain) {
    const EVT::EventStrings& strings = EVT::EventStrings::instance();
    const struct {
        int type;
        const char* name;
    } cases[] = {{29, "WON"},
                 {30, "ENDLEVEL"},
                 {31, "GAMEOVER"},
                 {32, "FIRE"},
                 {33, "TURN_CW"},
                 {34, "TURN_CCW"},
                 {35, "START_TURN_CW"},
                 {36, "START_TURN_CCW"},
                 {37, "STOP_TURN_CW"},
                 {38, "STOP_TURN_CCW"},
                 {39, "MOUSE_AIM"},
                 {40, "AIM_AT"},
                 {41, "START_FAST_FORWARD"},
                 {42, "STOP_FAST_FORWARD"}};
    for (const auto& c : cases) {
        // Both directions are checked, so a name mapped to the wrong number fails, and so does a
        // number that gives back the wrong name; the streamed name labels which case broke.
        EXPECT_EQ(strings.toType(c.name), c.type) << c.name;
        EXPECT_EQ(strings.toName(c.type), c.name);
    }
    EXPECT_EQ(strings.toType("PAUSE"), 4); // the framework's names are still there
}

TEST(MyEventType, AimAtCopiesAllItsFields) {
    const Tarvel::Event_AimAt original(320, 200, MathStuff::Vector3<float>(0.5f, -2.0f, 0.0f));
    std::unique_ptr<EVT::I_Event> copy(original.clone());
    // A reference dynamic_cast throws std::bad_cast if clone returns another event class, so the
    // test fails here instead of reading the wrong fields.
    const auto& aim = dynamic_cast<const Tarvel::Event_AimAt&>(*copy);
    EXPECT_EQ(aim.type, Tarvel::ET_AIM_AT);
    EXPECT_EQ(aim.screenX, 320);
    EXPECT_EQ(aim.screenY, 200);
    EXPECT_EQ(aim.aimSlopes, MathStuff::Vector3<float>(0.5f, -2.0f, 0.0f));
}

} // namespace
