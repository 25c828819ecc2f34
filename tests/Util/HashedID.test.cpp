/*
 * A HashedID enters its id in the process-wide IDHashTable when built and leaves it when
 * destroyed. Ids of objects built one after another are consecutive. A copy gets a fresh id, while
 * assignment keeps the target's id. Because the table is shared by the whole process, the tests
 * compare entries() with a count taken at their start rather than with fixed numbers.
 */
#include "Util/HashedID.h"
#include "Util/HashedItem.h"
#include "Util/IDHashTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ID = Util::HashedID<unsigned long>;

bool isListed(unsigned long id) {
    return Util::IDHashTable<unsigned long>::instance().find(Util::HashedItem<unsigned long>(id)) !=
           nullptr;
}

TEST(HashedIDTest, ConsecutiveObjectsGetConsecutiveIdsListedWhileTheyLive) {
    auto& table = Util::IDHashTable<unsigned long>::instance();
    const auto before = table.entries();
    unsigned long first = 0;
    unsigned long second = 0;
    {
        auto a = std::make_unique<ID>();
        auto b = std::make_unique<ID>();
        first = a->getID();
        second = b->getID();
        EXPECT_EQ(second, first + 1);
        EXPECT_TRUE(isListed(first));
        EXPECT_TRUE(isListed(second));
        EXPECT_EQ(table.entries(), before + 2);
    }
    EXPECT_FALSE(isListed(first));
    EXPECT_FALSE(isListed(second));
    EXPECT_EQ(table.entries(), before);
}

TEST(HashedIDTest, CopiesHaveIdsOfTheirOwn) {
    auto original = std::make_unique<ID>();
    const unsigned long originalID = original->getID();
    ID copy(*original);
    EXPECT_NE(copy.getID(), originalID);

    ID assigned;
    const unsigned long assignedID = assigned.getID();
    assigned = *original;
    // Assignment copies nothing of the id: assigned keeps the one it got at construction.
    EXPECT_EQ(assigned.getID(), assignedID);

    original.reset();
    EXPECT_FALSE(isListed(originalID));
    EXPECT_TRUE(isListed(copy.getID()));
    EXPECT_TRUE(isListed(assignedID));
}

// Objects with several consumer-like bases share one virtual id base, so they hold one id.
struct ConsumerA : virtual ID {};
struct ConsumerB : virtual ID {};
// ConsumerA and ConsumerB share one virtual ID base, so Both builds a single ID and adds one table
// entry.
struct Both : ConsumerA, ConsumerB {};

TEST(HashedIDTest, VirtualBaseGivesOneIdPerObject) {
    auto& table = Util::IDHashTable<unsigned long>::instance();
    const auto before = table.entries();
    {
        Both both;
        EXPECT_EQ(static_cast<ConsumerA&>(both).getID(), static_cast<ConsumerB&>(both).getID());
        EXPECT_EQ(table.entries(), before + 1);
    }
    EXPECT_EQ(table.entries(), before);
}

// Set only once the table is in use, and destroyed at exit after anything built then.
std::unique_ptr<ID> g_heldUntilExit;

TEST(HashedIDTest, IdsDestroyedAtExitStillUnregister) {
    // Nothing resets this pointer, so the ID is destroyed among static objects at exit, after the
    // table was already in use.
    g_heldUntilExit = std::make_unique<ID>();
    EXPECT_TRUE(isListed(g_heldUntilExit->getID()));
}

} // namespace
