/*
 * Tests a store that hands out objects by name and makes each one through a maker object on first
 * request. Store republishes get and setMaker of Util::ObjectStore as public so the tests can call
 * them. NameMaker records every name it is asked for, which shows that a make that failed is asked
 * again on each request instead of being remembered. The iterator then confirms that only objects
 * actually made are stored.
 */
#include "Util/ObjectStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Thing {
    std::string name;
};

// Makes a thing from its name alone; names starting with "bad" make nothing.
struct NameMaker {
    Thing* create(const std::string& name) {
        asked.push_back(name);
        // rfind from position 0 matches only at the front, so "bad" makes nothing while a name
        // with "bad" inside it would be made.
        return name.rfind("bad", 0) == 0 ? nullptr : new Thing{name};
    }
    std::vector<std::string> asked;
};

// Wants more than a name, so a store has to say how it is asked.
struct ArgsMaker {
    Thing* create(const std::string& name, int count) {
        return new Thing{name + "*" + std::to_string(count)};
    }
};

template <typename Maker>
class Store : public Util::ObjectStore<Thing, Maker> {
public:
    explicit Store(Maker* maker) : Util::ObjectStore<Thing, Maker>("TestStore", maker) {}
    using Util::ObjectStore<Thing, Maker>::get;
    using Util::ObjectStore<Thing, Maker>::setMaker;
};

TEST(ObjectStoreTest, MakesFromTheNameOnFirstRequestAndKeepsOnlyWhatWasMade) {
    NameMaker maker;
    Store<NameMaker> store(nullptr);
    // With no maker set, asking to create still yields null.
    EXPECT_EQ(store.get("a", true), nullptr);

    store.setMaker(&maker);
    // A false second argument only looks up, so the maker is not called, as the recorded names
    // confirm.
    EXPECT_EQ(store.get("a", false), nullptr);
    Thing* made = store.get("a", true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(store.get("a", true), made);
    EXPECT_EQ(store.get("bad", true), nullptr);
    EXPECT_EQ(store.get("bad", true), nullptr);
    EXPECT_FALSE(store.exists("bad"));
    EXPECT_EQ(maker.asked, (std::vector<std::string>{"a", "bad", "bad"}));

    std::vector<std::string> names;
    for (auto it = store.getIterator(); !it->isDone(); it->next()) {
        names.push_back(it->currentItem().second->name);
    }
    EXPECT_EQ(names, std::vector<std::string>{"a"});
}

TEST(ObjectStoreTest, AMakerThatWantsMoreThanTheNameMakesNothingUnlessTheStoreSaysHow) {
    ArgsMaker maker;
    Store<ArgsMaker> store(&maker);
    // ArgsMaker's create needs a count as well, so a store that has not been told how to ask it
    // makes and keeps nothing.
    EXPECT_EQ(store.get("a", true), nullptr);
    EXPECT_FALSE(store.exists("a"));
}

} // namespace
