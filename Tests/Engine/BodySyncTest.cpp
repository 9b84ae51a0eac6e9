/*
 * Checks that physics bodies follow the components and transforms they are made from when these
 * change between steps. Tests build objects with PhysicsScene's helpers, change a component or
 * transform, run fixed steps of 0.02 s, and then look at positions, point queries or the journal
 * of trigger touches. An entry "a<-b" means a was told that b touched it; taking the journal
 * empties it, so each check sees only what is new.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Tests/Engine/PhysicsScene.h"

namespace {

using Journal = std::vector<std::string>;

class BodySyncTest : public ::testing::Test, protected PhysicsScene {
protected:
    // Several tests query right after a change with no step between, so the query itself must see
    // the new placement and shape.
    static bool Hit(zk::Vec2 point) { return zk::Physics2D::OverlapPoint(point) != nullptr; }
};

TEST_F(BodySyncTest, AVelocitySurvivesSwitchingTheRigidbodyOffAndOn) {
    zk::GameObject& bullet = Bullet("bullet", {0, 0, 0}, {3, 4});
    auto& body = *bullet.GetComponent<zk::Rigidbody2D>();
    Steps(5);
    // A velocity of (3, 4) moves the body 0.06 and 0.08 per step of 0.02 s.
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

TEST_F(BodySyncTest, EachBodyTypeMovesAsItShould) {
    // Semi-implicit Euler: after n steps of dt, gravity has moved a body g dt² n (n + 1) / 2.
    const float fall = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
    // 50 steps are one second, so a velocity of (2, 1) reads directly as the expected
    // displacement. The fall comes to 0.003924 × 1275, about 5.003, where the exact parabola gives
    // 4.905; the tolerance of 1e-3 tells them apart.
    const struct {
        zk::RigidbodyType2D type;
        float gravityScale;
        zk::Vec2 velocity;
        zk::Vec2 expected;
    } cases[] = {
        {zk::RigidbodyType2D::Dynamic, 0.0f, {0, 0}, {0, 0}},
        {zk::RigidbodyType2D::Dynamic, 1.0f, {0, 0}, {0, -fall}},
        {zk::RigidbodyType2D::Dynamic, 0.5f, {2, 0}, {2, -fall / 2}},
        {zk::RigidbodyType2D::Kinematic, 1.0f, {2, 1}, {2, 1}},
        {zk::RigidbodyType2D::Static, 1.0f, {2, 1}, {0, 0}},
    };
    for (const auto& c : cases) {
        // A fresh scene for each case keeps bodies of earlier cases out of the simulation.
        PhysicsScene scene;
        zk::GameObject& body = scene.Bullet("body", {0, 0, 0}, c.velocity);
        auto& rigidbody = *body.GetComponent<zk::Rigidbody2D>();
        rigidbody.bodyType = c.type;
        rigidbody.gravityScale = c.gravityScale;
        scene.Steps(50);
        const zk::Vec3 p = body.transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << "type " << static_cast<int>(c.type);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << "type " << static_cast<int>(c.type);
    }
}

TEST_F(BodySyncTest, ASolidColliderMadeATriggerBeginsWithWhatItAlreadyOverlaps) {
    zk::GameObject& target = Box("target", {0, 0, 0}, {1, 1});
    auto& box = *target.GetComponent<zk::BoxCollider2D>();
    // Boxes from the helper start as triggers. This one is made solid first, so that the overlap
    // exists before it can be reported.
    box.isTrigger = false;
    Bullet("resting", {0.2f, 0, 0}, {0, 0});
    Steps(3);
    EXPECT_EQ(TakeJournal(), Journal{}) << "two solid colliders never touch";
    box.isTrigger = true;
    Steps(1);
    EXPECT_EQ(TakeJournal(), (Journal{"target<-resting", "resting<-target"}));
}

TEST_F(BodySyncTest, AChangedBodyTypeTakesEffectAtTheNextStep) {
    zk::GameObject& bullet = Bullet("bullet", {0, 0, 0}, {10, 0});
    Steps(2);
    // The two steps before covered 2 × 0.2 = 0.4. The velocity stays set, but a static body
    // ignores it, so the three steps after add nothing.
    bullet.GetComponent<zk::Rigidbody2D>()->bodyType = zk::RigidbodyType2D::Static;
    Steps(3);
    EXPECT_NEAR(bullet.transform().position().x, 0.4f, 1e-5f);
}

TEST_F(BodySyncTest, AColliderOnAChildFollowsTheParentsWorldPlacement) {
    zk::GameObject& parent = engine.world().CreateObject("parent");
    parent.transform().setPosition({2, 0, 0});
    parent.transform().setLocalScale({2, 2, 1});
    zk::GameObject& child = Box("child", {0, 0, 0}, {1, 1});
    child.transform().SetParent(&parent.transform(), false);
    child.transform().setLocalPosition({1, 0, 0});
    EXPECT_TRUE(Hit({4.9f, 0.9f})) << "world box from (3, -1) to (5, 1)";
    EXPECT_FALSE(Hit({2.9f, 0.0f}));
    // The child's centre moves from 2 + 2 × 1 = 4 to 2, so its box now spans x from 1 to 3. The
    // point at 2.9, outside before, is inside although only the parent moved.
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
    // The radius grows with the larger axis scale: 0.5 × 2 = 1 reaches y = 0.95, while the y scale
    // of 1 would give only 0.5.
    circle.radius = 0.5f;
    EXPECT_TRUE(Hit({2.0f, 0.95f})) << "a changed radius counts from the next sync";
    circle.radius = -0.5f;
    EXPECT_TRUE(Hit({2.0f, 0.95f})) << "a negative radius counts as its size";
}

TEST_F(BodySyncTest, ATriggerGrowingOverABulletBeginsOnceAndStaysBegun) {
    zk::GameObject& planet = engine.world().CreateObject("planet");
    planet.AddComponent<TriggerRecorder>().label = "planet";
    planet.AddComponent<zk::CircleCollider2D>().isTrigger = true;
    Bullet("bullet", {1.5f, 0, 0}, {0, 0});
    Steps(2);
    EXPECT_EQ(TakeJournal(), Journal{});
    // Steps of 0.5 are exact in binary, so the loop runs 11 times and includes 6.0. Once the
    // circle has reached the bullet, each further size changes the shape of a touching collider,
    // which must not count as a new touch.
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
    // A box without area could give a degenerate shape or mass. The crate must still move at its
    // own velocity, 10 × 0.02 = 0.2, and the bullet must still hit the target.
    crate.transform().setLocalScale({0, 0, 1});
    Box("target", {3, 0, 0}, {1, 1});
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
    zk::LogCapture log;
    // The bad position stays in the transform for all three steps, yet the error is expected once.
    // Meanwhile the bullet goes from 1.8 to 3.0 and enters the target at 2.5, so one bad object
    // does not stop the others.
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
    // The refusal must come before the value is stored, as the old velocity is expected to remain.
    EXPECT_THROW(body.setVelocity({INFINITY, 0}), std::invalid_argument);
    EXPECT_EQ(body.velocity().x, 1.0f);
}

TEST_F(BodySyncTest, ASecondRigidbodyOnOneObjectIsAnError) {
    zk::GameObject& bullet = Bullet("bullet", {0, 0, 0}, {1, 0});
    zk::LogCapture log;
    // AddComponent itself does not throw: the error raised while enabling is caught and logged
    // with the object's name.
    bullet.AddComponent<zk::Rigidbody2D>();
    EXPECT_EQ(log.count(zk::LogLevel::Error,
                        "Rigidbody2D.OnEnable on \"bullet\": an object carries one Rigidbody2D at "
                        "most: bullet"),
              1);
    Steps(5);
    EXPECT_NEAR(bullet.transform().position().x, 0.1f, 1e-5f) << "the first one still rules";
}

}  // namespace
