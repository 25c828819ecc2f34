/*
 * Tests BasicHashTable with a test item whose hash is set by hand, so several items can be steered
 * into one bucket. find and remove look only in the bucket of the probe's hash and match by
 * isEqual, returning the most recently inserted equal item first. The table holds pointers it does
 * not delete, except in clearAndDestroy. The last test checks that HashedItem equals only
 * HashedItems with the same id.
 */
#include "Util/BasicHashTable.h"
#include "Util/HashedItem.h"
#include "Util/I_HashTableObject.h"

#include <gtest/gtest.h>

namespace {

// An item whose bucket is chosen by the test and whose identity is its key.
struct Item : Util::I_HashTableObject {
    Item(unsigned long h, int k, int* deleted = nullptr) : hashValue(h), key(k), deleted(deleted) {}
    ~Item() override {
        if (deleted != nullptr) {
            ++*deleted;
        }
    }
    unsigned long hash() const override { return hashValue; }
    bool isEqual(const Util::I_HashTableObject& other) const override {
        // dynamic_cast makes any object of another I_HashTableObject type compare unequal, even
        // with the same hash.
        const auto* item = dynamic_cast<const Item*>(&other);
        return item != nullptr && item->key == key;
    }
    unsigned long hashValue;
    int key;
    int* deleted;
};

using Table = Util::BasicHashTable<Item>;

TEST(BasicHashTableTest, ItemsSharingABucketAreFoundAndRemovedByEquality) {
    Table table(7);
    Item a(3, 1), b(10, 2), c(17, 3);
    // 3, 10 and 17 differ by multiples of 7, the bucket count, and these asserts confirm that they
    // share one bucket.
    ASSERT_EQ(table.bucketIndex(a), table.bucketIndex(b));
    ASSERT_EQ(table.bucketIndex(a), table.bucketIndex(c));
    for (Item* item : {&a, &b, &c}) {
        table.insert(item);
    }
    EXPECT_EQ(table.entries(), 3u);

    EXPECT_EQ(table.find(Item(10, 2)), &b);
    EXPECT_EQ(table.find(Item(10, 4)), nullptr);
    // Same key, other bucket: not looked for there.
    EXPECT_EQ(table.find(Item(4, 2)), nullptr);

    EXPECT_EQ(table.remove(Item(10, 2)), &b);
    // The first remove unlinked b, so a second remove of the same key finds nothing.
    EXPECT_EQ(table.remove(Item(10, 2)), nullptr);
    EXPECT_EQ(table.entries(), 2u);
    EXPECT_EQ(table.find(Item(3, 1)), &a);
    EXPECT_EQ(table.find(Item(17, 3)), &c);

    EXPECT_EQ(table.remove(Item(3, 1)), &a);
    EXPECT_EQ(table.remove(Item(17, 3)), &c);
    EXPECT_EQ(table.entries(), 0u);
}

TEST(BasicHashTableTest, LaterEqualItemShadowsEarlierUntilRemoved) {
    Table table(7);
    Item older(5, 1), newer(5, 1);
    table.insert(&older);
    table.insert(&newer);
    EXPECT_EQ(table.entries(), 2u);
    EXPECT_EQ(table.find(Item(5, 1)), &newer);
    EXPECT_EQ(table.remove(Item(5, 1)), &newer);
    EXPECT_EQ(table.find(Item(5, 1)), &older);
}

TEST(BasicHashTableTest, ClearUnlinksAndClearAndDestroyDeletesEachItemOnce) {
    int deleted = 0;
    Table table(3);
    Item onStack(1, 1, &deleted);
    table.insert(&onStack);
    table.clear();
    EXPECT_EQ(table.entries(), 0u);
    EXPECT_EQ(table.find(onStack), nullptr);
    EXPECT_EQ(deleted, 0);

    auto* twice = new Item(1, 1, &deleted);
    table.insert(twice);
    // The same pointer is inserted twice, yet it is deleted once: deleted ends at 2, one for twice
    // and one for the other item.
    table.insert(twice);
    table.insert(new Item(2, 2, &deleted));
    table.clearAndDestroy();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(table.entries(), 0u);
    EXPECT_EQ(table.find(Item(2, 2)), nullptr);
}

TEST(BasicHashTableTest, ZeroBucketsStillHoldItems) {
    Table table(0);
    Item a(12345, 1);
    table.insert(&a);
    EXPECT_EQ(table.find(a), &a);
}

TEST(HashedItemTest, EqualOnlyToHashedItemsWithTheSameId) {
    Util::HashedItem<unsigned long> item(42);
    EXPECT_EQ(item.hash(), 42u);
    EXPECT_TRUE(item.isEqual(Util::HashedItem<unsigned long>(42)));
    EXPECT_FALSE(item.isEqual(Util::HashedItem<unsigned long>(43)));
    // Item(42, 42) has the same hash but a different type, so it is not equal.
    EXPECT_FALSE(item.isEqual(Item(42, 42)));
}

} // namespace
