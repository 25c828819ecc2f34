/*
 * Tests TwoWayMapping, which keeps a forward map from A to B and a backward map from B to A. findB
 * and findA return a pointer to the match, or null when the key is absent.
 */
#include "Util/TwoWayMapping.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Mapping = Util::TwoWayMapping<int, std::string>;

TEST(TwoWayMappingTest, LooksUpBothWaysAndReportsAbsence) {
    Mapping m;
    m.add(1, "SHUTDOWN");
    m.add(2, "START");
    ASSERT_NE(m.findB(1), nullptr);
    EXPECT_EQ(*m.findB(1), "SHUTDOWN");
    ASSERT_NE(m.findA("START"), nullptr);
    EXPECT_EQ(*m.findA("START"), 2);
    EXPECT_EQ(m.findB(3), nullptr);
    // The lookup is case-sensitive, so lower-case shutdown finds nothing.
    EXPECT_EQ(m.findA("shutdown"), nullptr);
}

TEST(TwoWayMappingTest, AddingAgainReplacesOnlyTheEntriesOfTheAddedKeys) {
    Mapping m;
    m.add(1, "ESC");
    m.add(1, "ESCAPE"); // a second name for 1
    m.add(2, "X");
    m.add(3, "X"); // X moves to 3; 2 still names X

    // Each add overwrites only the entry under its own key in each map, so the maps stop mirroring
    // each other: forward keeps 2 to X and backward keeps ESC to 1.
    EXPECT_EQ(m.forward(), (std::map<int, std::string>{{1, "ESCAPE"}, {2, "X"}, {3, "X"}}));
    EXPECT_EQ(m.backward(), (std::map<std::string, int>{{"ESC", 1}, {"ESCAPE", 1}, {"X", 3}}));
}

} // namespace
