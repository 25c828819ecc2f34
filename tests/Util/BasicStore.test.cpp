/*
 * Tests BasicStore with string keys and plain values. add overwrites, while find and remove give
 * the value type's default, 0 for int, when the key is absent. The iterator walks values in key
 * order and reports the default past the end. Stored pointers are never deleted.
 */
#include "Util/BasicStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using IntStore = Util::BasicStore<std::string, int>;

TEST(BasicStoreTest, AddReplacesAndLookupsGiveNullValueWhenAbsent) {
    IntStore store;
    EXPECT_EQ(store.find("x"), 0);
    EXPECT_EQ(store.add("x", 1), 1);
    EXPECT_EQ(store.add("x", 2), 2);
    EXPECT_EQ(store.find("x"), 2);
    EXPECT_EQ(store.size(), 1u);

    EXPECT_EQ(store.remove("x"), 2);
    EXPECT_EQ(store.remove("x"), 0);
    EXPECT_EQ(store.find("x"), 0);
    EXPECT_EQ(store.size(), 0u);
}

TEST(BasicStoreTest, IteratorGivesValuesInKeyOrder) {
    IntStore store;
    store.add("b", 3);
    store.add("A", 1);
    // "A" sorts before "a" before "b" in byte order, which gives the expected 1, 2, 3.
    store.add("a", 2);

    auto it = store.getIterator();
    std::vector<int> seen;
    for (; !it->isDone(); it->next()) {
        seen.push_back(it->currentItem());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // Past the end, the iterator gives the default value, and a further next leaves it done.
    EXPECT_EQ(it->currentItem(), 0);
    it->next();
    EXPECT_TRUE(it->isDone());

    it->first();
    ASSERT_FALSE(it->isDone());
    EXPECT_EQ(it->currentItem(), 1);
}

TEST(BasicStoreTest, IteratorOverEmptyStoreIsDoneAtOnce) {
    IntStore store;
    EXPECT_TRUE(store.getIterator()->isDone());
}

TEST(BasicStoreTest, NeverDeletesStoredPointers) {
    int deleted = 0;
    struct Counted {
        int* deleted;
        ~Counted() { ++*deleted; }
    };
    auto* kept = new Counted{&deleted};
    {
        Util::BasicStore<std::string, Counted*> store;
        store.add("a", kept);
        // One pointer is stored under two keys and then removed and cleared; a count of 0 shows
        // the store deletes nothing.
        store.add("b", kept);
        store.remove("a");
        store.clear();
        store.add("c", kept);
    }
    EXPECT_EQ(deleted, 0);
    delete kept;
}

} // namespace
