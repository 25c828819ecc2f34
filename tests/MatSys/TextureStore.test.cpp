/*
 * Tests TextureStore without GL, using fakes. FakeMaker records every name it is asked for and
 * makes a FakeTexture unless that name is in its failing set. Each FakeTexture appends its name to
 * a shared list when deleted, so the tests can see which textures the store deletes and in what
 * order. The first test covers lazy creation and reuse; the second covers ownership, the
 * first-wins rule for a name, and iteration order.
 */
#include "MatSys/TextureStore.h"

#include "MatSys/I_Texture.h"
#include "MatSys/I_TextureMaker.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using MatSys::I_Texture;

// Notes its name in a shared list when it is deleted.
class FakeTexture : public I_Texture {
public:
    // The deleted list is held by reference and must outlive every texture that refers to it.
    FakeTexture(std::string name, std::vector<std::string>& deleted)
        : m_name(std::move(name)), m_deleted(deleted) {}
    ~FakeTexture() override { m_deleted.push_back(m_name); }
    MatSys::TextureID getID() const override { return 1; }
    void getSize(int& width, int& height, int& depth) const override { width = height = depth = 0; }
    void beginUsing(int) const override {}
    void endUsing(int) const override {}

private:
    std::string m_name;
    std::vector<std::string>& m_deleted;
};

// Makes every name except those in failing, and counts what it is asked.
class FakeMaker : public MatSys::I_TextureMaker {
public:
    I_Texture* create(const std::string&, unsigned char*, int, int, int) override {
        return nullptr;
    }
    I_Texture* create(const std::string& name) override {
        asked.push_back(name);
        // The caller of create owns the new texture.
        return failing.count(name) ? nullptr : new FakeTexture(name, deleted);
    }

    std::set<std::string> failing;
    std::vector<std::string> asked;
    std::vector<std::string> deleted;
};

TEST(TextureStore, MakesATextureOnItsFirstRequestOnly) {
    FakeMaker maker;
    maker.failing = {"broken.tga"};
    MatSys::TextureStore store(&maker);

    EXPECT_EQ(store.get("a.tga", false), nullptr);
    // get with false never asks the maker.
    EXPECT_TRUE(maker.asked.empty());

    I_Texture* made = store.get("a.tga", true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(store.exists("a.tga"));
    EXPECT_EQ(store.get("a.tga", true), made);
    // add with only a name returns the texture already stored, without asking the maker again;
    // asked lists a.tga once.
    EXPECT_EQ(store.add("a.tga"), made);
    EXPECT_EQ(store.get("a.tga", false), made);

    EXPECT_EQ(store.add("broken.tga"), nullptr);
    EXPECT_FALSE(store.exists("broken.tga"));
    // broken.tga was asked for once and, after failing, is not kept.
    EXPECT_EQ(maker.asked, (std::vector<std::string>{"a.tga", "broken.tga"}));

    MatSys::TextureStore withoutMaker;
    // A store without a maker finds nothing, but one set later is used at the next request.
    EXPECT_EQ(withoutMaker.get("a.tga", true), nullptr);
    withoutMaker.setTextureMaker(&maker);
    EXPECT_NE(withoutMaker.get("a.tga", true), nullptr);
}

TEST(TextureStore, OwnsItsTexturesAndKeepsTheFirstUnderAName) {
    std::vector<std::string> deleted;
    {
        // second is refused by the store, so it lives on the stack and is destroyed as a local.
        FakeTexture second("second", deleted);
        MatSys::TextureStore store;
        auto* first = new FakeTexture("first", deleted);
        EXPECT_EQ(store.add("x", first), first);
        // A second add under a taken name keeps and returns the first texture.
        EXPECT_EQ(store.add("x", &second), first);
        EXPECT_EQ(store.add("null", nullptr), nullptr);
        EXPECT_FALSE(store.exists("null"));
        store.add("b", new FakeTexture("b", deleted));
        store.add("a", new FakeTexture("a", deleted));

        std::vector<std::string> names;
        // Names come back sorted, not in the order they were added.
        for (auto it = store.getIterator(); !it->isDone(); it->next()) {
            names.push_back(it->currentItem().first);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "x"}));

        EXPECT_TRUE(store.destroy("b"));
        EXPECT_FALSE(store.destroy("b"));
        EXPECT_EQ(deleted, std::vector<std::string>{"b"});
        // clear deletes in name order: a, then x, whose texture is "first".
        store.clear();
        EXPECT_EQ(deleted, (std::vector<std::string>{"b", "a", "first"}));
        EXPECT_FALSE(store.exists("x"));
        store.add("last", new FakeTexture("last", deleted));
    }
    // The store's end deletes what it still holds; the refused texture is the caller's.
    EXPECT_EQ(deleted, (std::vector<std::string>{"b", "a", "first", "last", "second"}));
}

} // namespace
