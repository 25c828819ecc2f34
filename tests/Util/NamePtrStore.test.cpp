/*
 * Tests NamePtrStore, which owns pointers by name. add keeps the first object under a taken name
 * and refuses null. destroy deletes one object, remove hands one back without deleting it, and
 * clear and the destructor delete what is left. The iterators walk names in byte order. Tracked
 * writes its name to a log when deleted, so each test can check exactly which objects were
 * deleted.
 */
#include "Util/NamePtrStore.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes its name to a log when deleted.
struct Tracked {
    Tracked(std::string n, Log& l) : name(std::move(n)), log(l) {}
    ~Tracked() { log.push_back(name); }
    std::string name;
    Log& log;
};

using Store = Util::NamePtrStore<Tracked>;

TEST(NamePtrStoreTest, SecondAddUnderTakenNameKeepsTheFirst) {
    Log deleted;
    Store store("TestStore");
    auto* first = new Tracked("first", deleted);
    auto* second = new Tracked("second", deleted);

    EXPECT_EQ(store.add("x", first), first);
    // The second add returns the object already stored and leaves second unowned, which is why the
    // test deletes it itself.
    EXPECT_EQ(store.add("x", second), first);
    EXPECT_EQ(store.get("x"), first);
    EXPECT_EQ(store.size(), 1u);

    EXPECT_TRUE(store.destroy("x"));
    EXPECT_EQ(deleted, Log{"first"});
    EXPECT_FALSE(store.exists("x"));

    delete second;
}

TEST(NamePtrStoreTest, NullIsNotStored) {
    Log deleted;
    Store store("TestStore");
    EXPECT_EQ(store.add("x", nullptr), nullptr);
    EXPECT_FALSE(store.exists("x"));
    EXPECT_EQ(store.size(), 0u);

    auto* obj = new Tracked("x", deleted);
    EXPECT_EQ(store.add("x", obj), obj);
    // obj stays in the store and is deleted by the store's destructor.
    EXPECT_TRUE(store.exists("x"));
}

TEST(NamePtrStoreTest, DestroyOfUnknownNameDeletesNothing) {
    Log deleted;
    Store store("TestStore");
    store.add("a", new Tracked("a", deleted));
    EXPECT_FALSE(store.destroy("b"));
    EXPECT_TRUE(deleted.empty());
    EXPECT_TRUE(store.exists("a"));
}

TEST(NamePtrStoreTest, IteratorsWalkNamesInByteOrder) {
    Log deleted;
    Store store("TestStore");
    for (const char* name : {"b", "A", "a"}) {
        store.add(name, new Tracked(name, deleted));
    }

    Log names;
    auto pairs = store.getPairIterator();
    for (; !pairs->isDone(); pairs->next()) {
        auto [name, obj] = pairs->currentItem();
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->name, name);
        names.push_back(name);
    }
    EXPECT_EQ(names, (Log{"A", "a", "b"}));
    // Past the end, the pair iterator gives an empty name with a null pointer.
    EXPECT_EQ(pairs->currentItem(), (std::pair<std::string, Tracked*>{"", nullptr}));
    pairs->next();
    EXPECT_TRUE(pairs->isDone());
    pairs->first();
    EXPECT_EQ(pairs->currentItem().first, "A");

    Log values;
    for (auto it = store.getIterator(); !it->isDone(); it->next()) {
        values.push_back(it->currentItem()->name);
    }
    EXPECT_EQ(values, names);
}

TEST(NamePtrStoreTest, OwnsWhatItHoldsUntilRemoved) {
    Log deleted;
    Tracked* taken = nullptr;
    {
        Store store("TestStore");
        store.add("a", new Tracked("a", deleted));
        store.add("b", new Tracked("b", deleted));
        // remove hands the object back undeleted, so the later clear and destructor never touch it
        // and the test deletes it.
        taken = store.remove("b");
        ASSERT_NE(taken, nullptr);

        store.clear();
        EXPECT_EQ(deleted, Log{"a"});
        EXPECT_EQ(store.size(), 0u);

        store.add("c", new Tracked("c", deleted));
    }
    // Only "a", deleted by clear, and "c", deleted by the destructor, are logged; "b" went out
    // through remove.
    EXPECT_EQ(deleted, (Log{"a", "c"}));
    delete taken;
}

// Deleted objects that look up their neighbours in the store must not find dangling ones.
struct LooksBack {
    Util::NamePtrStore<LooksBack>& store;
    std::string neighbour;
    std::vector<std::size_t>& sizesSeen;
    int value = 1;
    ~LooksBack() {
        sizesSeen.push_back(store.size());
        if (LooksBack* other = store.get(neighbour)) {
            sizesSeen.push_back(static_cast<std::size_t>(other->value));
        }
    }
};

TEST(NamePtrStoreTest, ObjectsDeletedByClearSeeAnEmptyStore) {
    std::vector<std::size_t> sizesSeen;
    Util::NamePtrStore<LooksBack> store("TestStore");
    store.add("a", new LooksBack{store, "b", sizesSeen});
    store.add("b", new LooksBack{store, "a", sizesSeen});
    store.clear();
    // Each destructor saw size 0 and found no neighbour, since a hit would have added a 1, so
    // entries are gone from the store before their objects are deleted.
    EXPECT_EQ(sizesSeen, (std::vector<std::size_t>{0, 0}));
}

} // namespace
