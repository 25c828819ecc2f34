/*
 * Tests the model tree. CompositeModel holds ModelPart leaves or other composites, and display
 * pushes one draw per leaf onto a RecordingQueue, whose entries the tests inspect. The tests cover
 * offsets scaled by the orientation and the order of material choice. They also cover short
 * orientation and material lists taken round by child index, one parent per child, refused cycles,
 * and iteration over children or a lone leaf.
 */
#include "ModelSys/CompositeModel.h"
#include "ModelSys/Mesh.h"
#include "ModelSys/ModelIterator.h"
#include "ModelSys/ModelPart.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using MathStuff::Orientation;
using MathStuff::Vector3;
using ModelSys::CompositeModel;
using ModelSys::Mesh;
using ModelSys::Model;
using ModelSys::ModelPart;
using ModelTest::RecordingQueue;

// Materials are only compared by address here.
MatSys::Material* fakeMaterial(int n) {
    // Four static bytes give distinct, stable addresses; n must stay in 0..3.
    static char l_slots[4];
    return reinterpret_cast<MatSys::Material*>(&l_slots[n]);
}

std::vector<std::string> childNames(Model& model) {
    std::vector<std::string> names;
    auto it = model.getIterator();
    // A composite's iterator yields its children, a leaf's yields the leaf itself.
    for (it->first(); !it->isDone(); it->next()) {
        names.push_back(it->currentItem()->getName());
    }
    return names;
}

TEST(Model, CompositeDrawsEveryChildAtTheOneOrientationWithTheOneMaterial) {
    Mesh mesh(nullptr, 0, 3, nullptr);
    CompositeModel ship("ship");
    for (const char* name : {"a", "b", "c"}) {
        ship.addPart(new ModelPart(name, &mesh, {1, 0, 0}, nullptr));
    }
    Orientation<float> o;
    o.position = {5, 6, 7};
    RecordingQueue queue;
    ship.display(&queue, o, fakeMaterial(0));

    ASSERT_EQ(queue.draws.size(), 3u);
    for (const auto& draw : queue.draws) {
        EXPECT_EQ(draw.orientation.position, o.position);
        EXPECT_EQ(draw.offset, (Vector3<float>{1, 0, 0}));
        EXPECT_EQ(draw.material, fakeMaterial(0));
        EXPECT_EQ(draw.mesh, &mesh);
    }
}

TEST(Model, PartScalesItsOffsetAndPicksTheMaterialInOrder) {
    struct Case {
        const char* name;
        std::vector<MatSys::Material*> given;
        MatSys::Material* own;
        MatSys::Material* expected;
    };
    const Case cases[] = {
        {"given wins", {fakeMaterial(0)}, fakeMaterial(1), fakeMaterial(0)},
        {"null given falls to the part's", {nullptr}, fakeMaterial(1), fakeMaterial(1)},
        {"none falls to the mesh's", {}, nullptr, fakeMaterial(2)},
    };
    Mesh mesh(nullptr, 0, 3, fakeMaterial(2));
    Orientation<float> o;
    o.scale = {2, 2, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelPart part("p", &mesh, {1, -2, 3}, c.own);
        RecordingQueue queue;
        part.display(&queue, {o}, c.given);
        ASSERT_EQ(queue.draws.size(), 1u);
        // Scale 2 doubles each component: {1,-2,3} becomes {2,-4,6}.
        EXPECT_EQ(queue.draws[0].offset, (Vector3<float>{2, -4, 6}));
        EXPECT_EQ(queue.draws[0].material, c.expected);
    }
    // Nothing to draw at.
    ModelPart part("p", &mesh, {}, nullptr);
    RecordingQueue queue;
    // With an empty orientation list nothing is drawn, even though the part has a mesh.
    part.display(&queue, std::vector<Orientation<float>>{}, {});
    EXPECT_TRUE(queue.draws.empty());
}

TEST(Model, CompositeTakesOrientationsAndMaterialsByIndexRoundTheLists) {
    Mesh mesh(nullptr, 0, 3, nullptr);
    CompositeModel group("group");
    for (const char* name : {"a", "b", "c"}) {
        group.addPart(new ModelPart(name, &mesh, {}, nullptr));
    }
    std::vector<Orientation<float>> orientations(2);
    orientations[1].position = {9, 0, 0};
    RecordingQueue queue;
    // Shorter lists than children are counted round instead of read past their end.
    group.display(&queue, orientations, {fakeMaterial(0), fakeMaterial(1)});
    ASSERT_EQ(queue.draws.size(), 3u);
    // Child 1 takes orientations[1]; child 2 wraps to index 2 % 2 = 0, whose position was left at
    // 0.
    EXPECT_EQ(queue.draws[1].orientation.position.x, 9);
    EXPECT_EQ(queue.draws[2].orientation.position.x, 0);
    // Materials wrap the same way: child 2 gets material 0.
    EXPECT_EQ(queue.draws[1].material, fakeMaterial(1));
    EXPECT_EQ(queue.draws[2].material, fakeMaterial(0));

    queue.draws.clear();
    group.display(&queue, std::vector<Orientation<float>>{}, {});
    EXPECT_TRUE(queue.draws.empty());
}

TEST(Model, ChildrenKeepOneParentAndLeaveItWhenDeleted) {
    auto first = std::make_unique<CompositeModel>("first");
    CompositeModel second("second");
    auto* a = new ModelPart("a", nullptr, {}, nullptr);
    auto* b = new ModelPart("b", nullptr, {}, nullptr);
    first->addPart(a);
    first->addPart(b);

    // Adding a to second takes it out of first, so it keeps one parent.
    second.addPart(a); // moves
    EXPECT_EQ(childNames(*first), std::vector<std::string>{"b"});
    EXPECT_EQ(childNames(second), std::vector<std::string>{"a"});
    EXPECT_EQ(a->getParent(), &second);

    // Deleting a leaf removes it from its parent's list, so the parent holds no pointer to it.
    delete a; // on its own: leaves its parent's list
    EXPECT_EQ(second.getNumParts(), 0);

    // A composite deletes the children it still has (the sanitizer sees a leak otherwise).
    first.reset();
}

TEST(Model, RefusesToMakeTheTreeACycle) {
    CompositeModel root("root");
    auto* inner = new CompositeModel("inner");
    root.addPart(inner);
    // Adding itself, its ancestor or null is refused, leaving inner empty and root with its one
    // child and no parent.
    inner->addPart(inner);
    inner->addPart(&root);
    root.addPart(nullptr);
    EXPECT_EQ(inner->getNumParts(), 0);
    EXPECT_EQ(root.getNumParts(), 1);
    EXPECT_EQ(root.getParent(), nullptr);
}

TEST(Model, IteratorsWalkChildrenOrTheLeafItself) {
    CompositeModel group("group");
    group.addPart(new ModelPart("x", nullptr, {}, nullptr));
    group.addPart(new CompositeModel("y"));
    EXPECT_EQ(childNames(group), (std::vector<std::string>{"x", "y"}));
    EXPECT_NE(group.getComposite(), nullptr);

    ModelPart leaf("leaf", nullptr, {}, nullptr);
    EXPECT_EQ(childNames(leaf), std::vector<std::string>{"leaf"});
    // A leaf counts as one part and offers no composite.
    EXPECT_EQ(leaf.getNumParts(), 1);
    EXPECT_EQ(leaf.getComposite(), nullptr);
}

} // namespace
