/*
 * Checks how transforms combine through parents and turns, and how objects leave the world.
 * Destroy() only marks an object and its children; FlushDestroyed() then removes them, and
 * references to them turn false. In each test the RunState is declared before the World, so it
 * outlives the World when the test ends.
 */
#include <gtest/gtest.h>

#include "Engine/Core/RunState.h"
#include "Engine/Core/World.h"

namespace {

// The tolerance absorbs the rounding of sines and cosines in the quaternions; the label tells
// which of several calls in one test failed.
void ExpectNear(zk::Vec3 actual, zk::Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(TransformTest, ChildrenFollowTheirParentsPlaceTurnAndScale) {
    const zk::RunState run;
    zk::World world;
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent.transform());
    parent.transform().setPosition({1, 2, 0});
    parent.transform().setLocalRotation(zk::Quat::AngleAxis(90, {0, 0, 1}));
    parent.transform().setLocalScale({2, 2, 1});
    child.transform().setLocalPosition({1, 0, 0});
    // Scale comes first, then turn, then move: (1, 0) becomes (2, 0), then (0, 2), then (1, 4).
    ExpectNear(child.transform().position(), {1, 4, 0}, "(1,0) scaled by 2, turned to +y, moved");

    child.transform().SetParent(nullptr, true);
    ExpectNear(child.transform().position(), {1, 4, 0}, "keeping its world position");
    ExpectNear(child.transform().localScale(), {2, 2, 1}, "and its world scale");
    // Passing false keeps the local values, so the child moves in the world: its local (1, 4)
    // under this parent would now come out at (-7, 4).
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().localPosition(), {1, 4, 0}, "keeping its local values instead");
}

TEST(TransformTest, RotateAroundCarriesPlusXTowardsPlusYForAPositiveTurnAboutZ) {
    const zk::RunState run;
    zk::World world;
    auto& ufo = world.CreateObject("ufo");
    ufo.transform().setPosition({3, 1, 0});
    ufo.transform().RotateAround({2, 1, 0}, {0, 0, 1}, 90);
    // The offset from the pivot (2, 1) is (1, 0); turned it is (0, 1), which gives (2, 2).
    ExpectNear(ufo.transform().position(), {2, 2, 0}, "a quarter turn counter-clockwise");
    ExpectNear(ufo.transform().rotation().Rotate({1, 0, 0}), {0, 1, 0},
               "the orientation turns too");
    ufo.transform().RotateAround({2, 1, 0}, {0, 0, 0}, 90);
    ExpectNear(ufo.transform().position(), {2, 2, 0}, "a zero axis does not move it");
    ufo.transform().RotateAround({2, 1, 0}, {0, 1, 0}, 90);
    ExpectNear(ufo.transform().position(), {2, 2, 0}, "on the upright axis through (2, *, 0)");
}

TEST(GameObjectTest, ARemovedObjectAnswersUntilTheEndOfTheFrame) {
    const zk::RunState run;
    zk::World world;
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent.transform());
    parent.setTag("Enemy");
    zk::ObjectRef childRef(&child);
    zk::Destroy(parent);
    EXPECT_TRUE(childRef) << "still answers";
    EXPECT_TRUE(child.pendingDestroy()) << "children go with their parent";
    // A marked object is still found by its tag until the flush.
    EXPECT_EQ(zk::GameObject::FindWithTag("Enemy"), &parent);
    world.FlushDestroyed();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(zk::GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_THROW(childRef->name(), zk::NullReference);
    EXPECT_TRUE(world.liveObjects().empty());
}

TEST(GameObjectTest, AChildRemovedBeforeItsParentIsRemovedOnce) {
    const zk::RunState run;
    zk::World world;
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent.transform());
    zk::Destroy(child);
    // Destroying the parent reaches the child a second time, while it is already marked; the flush
    // has to cope with that.
    zk::Destroy(parent);
    world.FlushDestroyed();
    EXPECT_TRUE(world.liveObjects().empty());
}

TEST(GameObjectTest, FindByTagSeesLiveActiveObjectsInCreationOrder) {
    const zk::RunState run;
    zk::World world;
    auto& a = world.CreateObject("a");
    auto& b = world.CreateObject("b");
    auto& c = world.CreateObject("c", &b.transform());
    for (auto* o : {&a, &b, &c}) o->setTag("Friend");
    b.SetActive(false);
    // Switching b off hides c as well, since c is its child, though c itself was never switched
    // off.
    EXPECT_EQ(zk::GameObject::FindGameObjectsWithTag("Friend"), (std::vector<zk::GameObject*>{&a}));
    b.SetActive(true);
    EXPECT_EQ(zk::GameObject::FindGameObjectsWithTag("Friend"),
              (std::vector<zk::GameObject*>{&a, &b, &c}));
    // Tags are checked when set: one that is not accepted throws instead of being stored.
    EXPECT_THROW(a.setTag("Friends"), std::runtime_error);
}

}  // namespace
