/*
 * Checks the event-type name table. Framework types map to their names and back, the table holds
 * 30 entries, and add registers or renames a type at run time.
 */
#include "EVT/EventStrings.h"
#include "EVT/EventTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(EventStrings, FrameworkTypesAreNamedBothWays) {
    const EVT::EventStrings& strings = EVT::EventStrings::instance();
    const struct {
        int type;
        const char* name;
    } cases[] = {{EVT::ET_INVALID, "INVALID"},
                 {EVT::ET_PAUSE, "PAUSE"},
                 {EVT::ET_SETMOUSE, "SETMOUESE"},
                 {EVT::ET_KICK_AUTO_PAUSER, "KICK_AUTO_PAUSER"},
                 {EVT::ET_MENU_GOTO_ITEM, "MENU_GOTO_ITEM"},
                 {EVT::ET_MUSIC, "MUSIC"},
                 {EVT::ET_CHAR, "CHAR"}};
    // Every case must hold in both directions, so each listed name is also the one toName writes.
    for (const auto& c : cases) {
        EXPECT_EQ(strings.toName(c.type), c.name);
        EXPECT_EQ(strings.toType(c.name), c.type);
    }
    // 0 to 28, and the typed character far above the game's numbers.
    EXPECT_EQ(strings.mapping().forward().size(), 30u);
    EXPECT_GE(EVT::ET_CHAR, 1000);
}

TEST(EventStrings, UnknownNamesAndTypesMapToNothing) {
    EVT::EventStrings& strings = EVT::EventStrings::instance();
    EXPECT_EQ(strings.toType("NO_SUCH_EVENT"), EVT::ET_INVALID);
    EXPECT_EQ(strings.toType("pause"), EVT::ET_INVALID); // names are case-sensitive
    EXPECT_EQ(strings.toName(500), "");

    // The table is a shared singleton, so type 500 stays registered for later tests in the same
    // run.
    strings.add(500, "CUSTOM");
    EXPECT_EQ(strings.toType("CUSTOM"), 500);
    // A second add for 500 changes the name it writes, and the new name reads back to 500.
    strings.add(500, "RENAMED");
    EXPECT_EQ(strings.toName(500), "RENAMED");
    EXPECT_EQ(strings.toType("RENAMED"), 500);
}

} // namespace
