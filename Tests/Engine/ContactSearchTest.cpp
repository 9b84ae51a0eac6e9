/*
 * Checks which overlapping colliders count as touching, and that a touch is reported once when it
 * begins and again only after it has ended. Scenes are stepped at 0.02 s and the journal of
 * touches is compared exactly, so a duplicate or an extra pair fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Tests/Engine/PhysicsScene.h"

namespace {

using Journal = std::vector<std::string>;

class ContactSearchTest : public ::testing::Test, protected PhysicsScene {
protected:
    // Bullets from the helper are solid; this variant can report touches with other moving bodies.
    zk::GameObject& TriggerBullet(const std::string& name, zk::Vec3 position, zk::Vec2 velocity) {
        zk::GameObject& bullet = Bullet(name, position, velocity);
        bullet.GetComponent<zk::CircleCollider2D>()->isTrigger = true;
        return bullet;
    }
};

TEST_F(ContactSearchTest, ATriggerBulletAndASolidBulletCrossingEachOtherTouchOnce) {
    // 0.4 units closer each step: their centres meet in the fifth.
    TriggerBullet("left", {-1, 0, 0}, {10, 0});
    Bullet("right", {1, 0, 0}, {-10, 0});
    Steps(20);
    EXPECT_EQ(TakeJournal(), (Journal{"left<-right", "right<-left"}));
}

TEST_F(ContactSearchTest, TheCollidersOfOneMovingBodyNeverTouchEachOther) {
    zk::GameObject& bullet = TriggerBullet("bullet", {0, 0, 0}, {1, 0});
    // The box overlaps the bullet's circle from the start, and both are triggers, so only their
    // shared body keeps them apart.
    bullet.AddComponent<zk::BoxCollider2D>().isTrigger = true;
    Steps(3);
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(ContactSearchTest, KinematicAndStaticTriggersNeverTouch) {
    zk::GameObject& ufo = Box("ufo", {-3, 0, 0}, {1, 1}, zk::RigidbodyType2D::Kinematic);
    // 10 × 0.02 × 30 = 6 units carry the ufo from -3 to 3, across both boxes.
    ufo.GetComponent<zk::Rigidbody2D>()->setVelocity({10, 0});
    Box("decor", {0, 0, 0}, {1, 1});
    Box("parked", {1, 0, 0}, {1, 1}, zk::RigidbodyType2D::Kinematic);
    Steps(30);
    EXPECT_EQ(TakeJournal(), Journal{}) << "the flying UFO crossed both";
    EXPECT_GT(ufo.transform().position().x, 2.0f);
}

TEST_F(ContactSearchTest, AColliderSwitchedOffAndOnInsideATriggerBeginsAgain) {
    Box("target", {0, 0, 0}, {1, 1});
    zk::GameObject& bullet = Bullet("resting", {0.2f, 0, 0}, {0, 0});
    Steps(3);
    EXPECT_EQ(TakeJournal(), (Journal{"target<-resting", "resting<-target"}));
    auto& collider = *bullet.GetComponent<zk::Collider2D>();
    collider.setEnabled(false);
    // This step is needed for the simulation to see the collider gone; the touch then counts as
    // new when it returns.
    Steps(1);
    collider.setEnabled(true);
    Steps(3);
    EXPECT_EQ(TakeJournal(), (Journal{"target<-resting", "resting<-target"}));
}

TEST_F(ContactSearchTest, ABulletThatLeavesATriggerAndComesBackBeginsAgain) {
    Box("target", {0, 0, 0}, {1, 1});
    zk::GameObject& bullet = Bullet("bullet", {0, 0, 0}, {0, 0});
    Steps(2);
    // At x = 3 the bullet is well clear of the box, whose edge is at 0.5, so the first touch ends.
    bullet.transform().setPosition({3, 0, 0});
    Steps(2);
    bullet.transform().setPosition({0.3f, 0, 0});
    Steps(2);
    EXPECT_EQ(TakeJournal(),
              (Journal{"target<-bullet", "bullet<-target", "target<-bullet", "bullet<-target"}));
}

}  // namespace
