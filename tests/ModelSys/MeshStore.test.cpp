/*
 * Checks that a MeshStore deletes its meshes before the vertex arrays it made through its factory.
 * A logged array and a logged mesh write to a shared log when destroyed. The mesh reads its
 * array's size while being deleted, so the order "mesh of 12", then "array", shows the array still
 * exists then. Also checks that a failing or absent factory yields null.
 */
#include "ModelSys/MeshStore.h"

#include "ModelSys/Mesh.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

struct LoggedArray : ModelTest::FakeVertexArray {
    explicit LoggedArray(Log& log) : FakeVertexArray(12), log(log) {}
    ~LoggedArray() override { log.push_back("array"); }
    Log& log;
};

// Looks into its array when deleted, as a mesh that still points into it may.
struct LoggedMesh : ModelSys::Mesh {
    LoggedMesh(Render::I_VertexArray* array, Log& log) : Mesh(array, 0, 3, nullptr), log(log) {}
    ~LoggedMesh() override {
        // This reads the array during destruction, so it depends on the store deleting meshes
        // first.
        log.push_back("mesh of " + std::to_string(getVertexArray()->getBufferSize()));
    }
    Log& log;
};

struct LoggedFactory : Render::I_CreateVertexArray {
    Render::I_VertexArray* createVertexArray(int, bool) override {
        return fail ? nullptr : new LoggedArray(log);
    }
    Log log;
    bool fail = false;
};

TEST(MeshStoreTest, KeepsTheArraysItMadeUntilItsMeshesAreGone) {
    LoggedFactory factory;
    {
        ModelSys::MeshStore store(&factory);
        Render::I_VertexArray* array = store.createVertexArray(12, true);
        ASSERT_NE(array, nullptr);
        factory.fail = true;
        EXPECT_EQ(store.createVertexArray(12, true), nullptr);

        auto* mesh = new LoggedMesh(array, factory.log);
        EXPECT_EQ(store.add("ship", mesh), mesh);
        EXPECT_EQ(store.get("ship"), mesh);
    }
    EXPECT_EQ(factory.log, (Log{"mesh of 12", "array"}));

    ModelSys::MeshStore withoutFactory(nullptr);
    EXPECT_EQ(withoutFactory.createVertexArray(12, true), nullptr);
}

} // namespace
