/*
 * Checks how colliders and Rigidbody2D components are carried into the physics simulation and how
 * its results come back to the transforms. Each test builds a small scene with the PhysicsScene
 * helpers, changes a component or a transform between steps, then reads positions, point queries,
 * the trigger journal or the captured log. The expected distances rest on a fixed step of 0.02 s:
 * a speed of 3 moves a body 0.06 per step. Point queries made right after a change must see it
 * without a step in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Tests/PhysicsScene.h"

namespace {

using Journal = std::vector<std::string>;

class BodySyncTest : public ::testing::Test, protected PhysicsScene {
protected:
    static bool Hit(zk::Vec2 point) { return zk::Physics2D::OverlapPoint(point) != nullptr; }
};

// Five steps at (3, 4) cover (0.3, 0.4). The next five run with the body off and must add nothing,
// so the end position counts ten moving steps out of fifteen: (0.6, 0.8).
TEST_F(BodySyncTest, AVelocitySurvivesSwitchingTheRigidbodyOffAndOn) {
    zk::GameObject& bullet = Bullet("bullet", {0, 0, 0}, {3, 4});
    auto& body = *bullet.GetComponent<zk::Rigidbody2D>();
    Steps(5);
    EXPECT_NEAR(bullet.transform().position().x, 5 * 0.06f, 1e-5f);
    body.setEnabled(false);
    Steps(5);
    EXPECT_NEAR(bullet.transform().position().x, 5 * 0.06f, 1e-5f) << "a bare collider is static";
    EXPECT_EQ(body.velocity().x, 3.0f);
    EXPECT_EQ(body.velocity().y, 4.0f);
    body.setEnabled(true);
    Steps(5);
    EXPECT_NEAR(bullet.transform().position().x, 10 * 0.06f, 1e-5f);
    EXPECT_NEAR(bullet.transform().position().y, 10 * 0.08f, 1e-5f);
}

TEST_F(BodySyncTest, GravityActsOnlyWithAGravityScale) {
    zk::GameObject& floating = Bullet("floating", {-2, 0, 0}, {0, 0});
    zk::GameObject& falling = Bullet("falling", {2, 0, 0}, {0, 0});
    falling.GetComponent<zk::Rigidbody2D>()->gravityScale = 1.0f;
    Steps(50);
    // Box2D's integration: after n steps of dt the fall is g dt² n (n + 1) / 2.
    const float expectedFall = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
    // Fifty steps give 9.81 × 0.0004 × 1275, about 5.003 down. The floating bullet must not drift
    // at all, hence the exact comparison.
    EXPECT_EQ(floating.transform().position().y, 0.0f);
    EXPECT_NEAR(falling.transform().position().y, -expectedFall, 1e-3f);
}

TEST_F(BodySyncTest, AChangedBodyTypeTakesEffectAtTheNextStep) {
    zk::GameObject& bullet = Bullet("bullet", {0, 0, 0}, {10, 0});
    Steps(2);
    bullet.GetComponent<zk::Rigidbody2D>()->bodyType = zk::RigidbodyType2D::Static;
    Steps(3);
    // Two moving steps of 10 × 0.02 give 0.4; the three after the switch to Static add nothing.
    EXPECT_NEAR(bullet.transform().position().x, 0.4f, 1e-5f);
}

TEST_F(BodySyncTest, AColliderOnAChildFollowsTheParentsWorldPlacement) {
    zk::GameObject& parent = engine.world().CreateObject("parent");
    parent.transform().setPosition({2, 0, 0});
    parent.transform().setLocalScale({2, 2, 1});
    zk::GameObject& child = Box("child", {0, 0, 0}, {1, 1});
    // SetParent with false keeps the local values, so the child's world centre is 2 + 2 × 1 = 4
    // and its box is 2 wide. With the parent at 0 the box spans 1 to 3, which covers x = 2.9.
    child.transform().SetParent(&parent.transform(), false);
    child.transform().setLocalPosition({1, 0, 0});
    EXPECT_TRUE(Hit({4.9f, 0.9f})) << "world box from (3, -1) to (5, 1)";
    EXPECT_FALSE(Hit({2.9f, 0.0f}));
    parent.transform().setPosition({0, 0, 0});
    EXPECT_TRUE(Hit({2.9f, 0.9f}));
}

TEST_F(BodySyncTest, AnOffsetFollowsTheScaleToo) {
    zk::GameObject& ring = engine.world().CreateObject("ring");
    auto& circle = ring.AddComponent<zk::CircleCollider2D>();
    circle.offset = {1, 0};
    circle.radius = 0.25f;
    ring.transform().setLocalScale({2, 1, 1});
    EXPECT_TRUE(Hit({2.45f, 0.0f})) << "centre (2, 0), radius 0.25 × 2";
    EXPECT_FALSE(Hit({0.0f, 0.0f}));
    // The radius follows the larger axis scale: 0.5 × 2 = 1 reaches y = 0.95, where the y scale of
    // 1 would stop at 0.5.
    circle.radius = 0.5f;
    EXPECT_TRUE(Hit({2.0f, 0.95f})) << "a changed radius counts from the next sync";
}

TEST_F(BodySyncTest, ATriggerGrowingOverABulletBeginsOnceAndStaysBegun) {
    zk::GameObject& planet = engine.world().CreateObject("planet");
    planet.AddComponent<TriggerRecorder>().label = "planet";
    planet.AddComponent<zk::CircleCollider2D>().isTrigger = true;
    Bullet("bullet", {1.5f, 0, 0}, {0, 0});
    Steps(2);
    EXPECT_EQ(TakeJournal(), Journal{});
    // Steps of 0.5 are exact in float, so the loop runs for 11 scales. A rescale must keep a
    // contact that has begun, or the journal would hold further entries.
    for (float scale = 1.0f; scale <= 6.0f; scale += 0.5f) {
        planet.transform().setLocalScale({scale, scale, 1});
        Steps(1);
    }
    EXPECT_EQ(TakeJournal(), (Journal{"planet<-bullet", "bullet<-planet"}));
}

TEST_F(BodySyncTest, AShapeScaledToNothingLeavesTheSimulationSound) {
    zk::GameObject& crate = engine.world().CreateObject("crate");
    crate.AddComponent<zk::BoxCollider2D>();
    crate.AddComponent<zk::Rigidbody2D>().setVelocity({1, 0});
    crate.transform().setLocalScale({0, 0, 1});
    Box("target", {3, 0, 0}, {1, 1});
    // At 0.4 per step the bullet's centre passes the target's left edge at 2.5 in the second step,
    // so contacts between other bodies must still work beside the collapsed shape.
    Bullet("bullet", {1.8f, 0, 0}, {20, 0});
    Steps(10);
    const zk::Vec3 p = crate.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "got (" << p.x << ", " << p.y << ")";
    EXPECT_NEAR(p.x, 10 * 0.02f, 1e-5f);
    EXPECT_EQ(TakeJournal(), (Journal{"target<-bullet", "bullet<-target"}));
}

TEST_F(BodySyncTest, ANonFiniteTransformIsReportedOnceAndLeavesTheBodyInPlace) {
    zk::GameObject& ufo = Box("ufo", {1, 0, 0}, {1, 1}, zk::RigidbodyType2D::Kinematic);
    Box("target", {3, 0, 0}, {1, 1});
    Bullet("bullet", {1.8f, 0, 0}, {20, 0});
    // The capture has to exist before the steps that log. The NaN is there for all three steps,
    // yet one error is expected.
    zk::LogCapture log;
    ufo.transform().setPosition({std::nanf(""), 0, 0});
    Steps(3);
    EXPECT_EQ(log.count(zk::LogLevel::Error,
                        "physics: \"ufo\" has a non-finite position, turn or scale; its body "
                        "stays where it was"),
              1);
    EXPECT_TRUE(Hit({1.0f, 0.0f}));
    EXPECT_EQ(TakeJournal(), (Journal{"target<-bullet", "bullet<-target"}));
}

TEST_F(BodySyncTest, ANonFiniteVelocityIsRefused) {
    zk::GameObject& bullet = Bullet("bullet", {0, 0, 0}, {1, 0});
    auto& body = *bullet.GetComponent<zk::Rigidbody2D>();
    EXPECT_THROW(body.setVelocity({INFINITY, 0}), std::invalid_argument);
    EXPECT_EQ(body.velocity().x, 1.0f);
}

TEST_F(BodySyncTest, ASecondRigidbodyOnOneObjectIsAnError) {
    zk::GameObject& bullet = Bullet("bullet", {0, 0, 0}, {1, 0});
    zk::LogCapture log;
    bullet.AddComponent<zk::Rigidbody2D>();
    EXPECT_EQ(log.count(zk::LogLevel::Error,
                        "Rigidbody2D.OnEnable on \"bullet\": an object carries one Rigidbody2D at "
                        "most: bullet"),
              1);
    Steps(5);
    EXPECT_NEAR(bullet.transform().position().x, 0.1f, 1e-5f) << "the first one still rules";
}

}  // namespace
