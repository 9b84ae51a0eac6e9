/*
 * Runs a whole engine step by step and checks how 2D trigger contacts reach components and when
 * bodies come and go. A test places boxes and bullets, advances fixed steps, then compares the
 * journal the recorders filled, where "a<-b" means that a was told of b's collider. The distances
 * rest on a step of 0.02 s, in which a bullet at 20 units per second travels 0.4, so moving a
 * start point can change the step in which a contact begins.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Collider2D.h"
#include "Tests/Engine/PhysicsScene.h"

namespace {

using Journal = std::vector<std::string>;

class PhysicsTest : public ::testing::Test, protected PhysicsScene {};

// Removes a chosen object in its FixedUpdate, which runs before the physics step.
class DestroyInFixedUpdate : public zk::Component {
    ZK_COMPONENT(DestroyInFixedUpdate)
public:
    zk::ObjectRef victim;
    void FixedUpdate() override {
        // The reference stays empty until a test sets it, so steps run before that remove nothing.
        if (victim) zk::Destroy(*victim);
    }
};

TEST_F(PhysicsTest, ATriggerContactReachesEveryComponentOfBothSides) {
    zk::GameObject& target = Box("target", {0, 0, 0}, {1, 1}, zk::RigidbodyType2D::Kinematic);
    target.AddComponent<TriggerRecorder>().label = "target.second";
    // A bullet at rest still notices a target moving into it.
    zk::GameObject& bullet = Bullet("bullet", {3, 0, 0}, {0, 0});
    Steps(3);
    EXPECT_EQ(TakeJournal(), Journal{});
    // The box now covers the bullet for all three steps, yet each recorder gets one entry: the
    // call marks the start of an overlap, not its duration.
    target.transform().setPosition({3, 0, 0});
    Steps(3);
    EXPECT_EQ(TakeJournal(), (Journal{"target<-bullet", "target.second<-bullet", "bullet<-target"}))
        << "the side created first hears first, each side gets the other's collider";
    EXPECT_EQ(bullet.transform().position().x, 3.0f);
}

TEST_F(PhysicsTest, ABulletAtTwentyUnitsPerSecondEntersATriggerBoxExactlyOnce) {
    // Box and circle overlap while the bullet's x is between -0.35 and 0.35, a span of 0.7. At 0.4
    // per step the bullet cannot jump over it: it stands at -0.2 after step 7 and at 0.2 after
    // step 8, and the second must not count as another entry.
    zk::GameObject& bullet = Bullet("bullet", {-3, 0, 5}, {20, 0});
    Box("target", {0, 0, 0}, {0.5f, 0.5f});
    // 30 steps of 0.4 units carry the bullet through the box and 9 units past it.
    Steps(30);
    EXPECT_EQ(TakeJournal(), (Journal{"bullet<-target", "target<-bullet"}));
    const zk::Vec3 p = bullet.transform().position();
    EXPECT_NEAR(p.x, -3.0f + 30 * 0.4f, 1e-4f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, 5.0f) << "the simulation moves x and y only";
}

TEST_F(PhysicsTest, OnlyContactsWithATriggerAreDelivered) {
    // Each bullet covers 0.2 per step, so the 1.8 between their edges is used up in the fifth
    // step.
    Bullet("left", {-1, 0, 0}, {10, 0});
    Bullet("right", {1, 0, 0}, {-10, 0});
    Steps(20);
    EXPECT_EQ(TakeJournal(), Journal{}) << "two solid bullets collide without trigger calls";
}

TEST_F(PhysicsTest, ContactsOfOneStepArriveInCreationOrder) {
    Box("a", {0, 0, 0}, {1, 1});
    Box("b", {5, 0, 0}, {1, 1});
    // In the second step toB reaches x 4.7 and toA reaches -0.3, each just inside its box. toB is
    // created before toA, yet the pair of box a is delivered first because a is older than b.
    Bullet("toB", {3.9f, 0, 0}, {20, 0});
    Bullet("toA", {-1.1f, 0, 0}, {20, 0});
    Steps(2);
    EXPECT_EQ(TakeJournal(), (Journal{"a<-toA", "toA<-a", "b<-toB", "toB<-b"}));
    EXPECT_EQ(engine.physics().profile().triggerCount, 2) << "both began in the second step";
    // Counts contacts, not calls: two pairs make four journal entries.
    EXPECT_EQ(engine.physics().profile().deliveredCount, 2);
}

TEST_F(PhysicsTest, AContactWithAnObjectRemovedBeforeTheStepIsNotDelivered) {
    Box("target", {0, 0, 0}, {1, 1});
    // Its second step takes it into the box.
    zk::GameObject& bullet = Bullet("bullet", {-1.1f, 0, 0}, {20, 0});
    auto& remover = engine.world().CreateObject("remover").AddComponent<DestroyInFixedUpdate>();
    Steps(1);
    // Set between the frames, so the bullet is destroyed in the second frame's FixedUpdate. Its
    // body is still there for that frame's step, which is why the contact is counted but neither
    // side is called.
    remover.victim = &bullet;
    Steps(1);
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_EQ(engine.physics().profile().triggerCount, 1) << "the step did see the contact";
    EXPECT_EQ(engine.physics().profile().deliveredCount, 0);
}

TEST(PhysicsDeliveryTest, AHandlerRemovingTheOtherSideEndsThatContact) {
    const struct {
        const char* name;
        std::function<void(zk::GameObject&)> act;
    } cases[] = {
        {"removed", [](zk::GameObject& o) { zk::Destroy(o); }},
        {"switched off", [](zk::GameObject& o) { o.SetActive(false); }},
        {"collider disabled",
         [](zk::GameObject& o) { o.GetComponent<zk::Collider2D>()->setEnabled(false); }},
    };
    for (const auto& c : cases) {
        PhysicsScene scene;
        zk::GameObject& first = scene.Box("first", {0, 0, 0}, {1, 1});
        zk::GameObject& second = scene.Box("second", {0, 0.2f, 0}, {1, 1});
        first.GetComponent<TriggerRecorder>()->onEnter = [&](zk::Collider2D& other) {
            c.act(other.gameObject());
        };
        // These extra recorders must stay silent. first.more sits on the same object as the acting
        // handler, so the state of the two sides has to be looked at before each call, not once
        // per contact.
        second.AddComponent<TriggerRecorder>().label = "second.more";
        first.AddComponent<TriggerRecorder>().label = "first.more";
        // One bullet in both boxes at once: the first box's handler takes it away.
        scene.Bullet("bullet", {-0.7f, 0.1f, 0}, {20, 0});
        scene.Steps(2);
        EXPECT_EQ(scene.TakeJournal(), Journal{"first<-bullet"}) << c.name;
    }
}

TEST_F(PhysicsTest, AnErrorInOneHandlerIsLoggedAndTheOthersStillRun) {
    zk::GameObject& target = Box("target", {0, 0, 0}, {1, 1});
    target.GetComponent<TriggerRecorder>()->onEnter = [](zk::Collider2D&) {
        throw std::runtime_error("boom");
    };
    target.AddComponent<TriggerRecorder>().label = "target.more";
    Bullet("bullet", {-0.7f, 0, 0}, {20, 0});
    zk::LogCapture log;
    Steps(2);
    EXPECT_EQ(TakeJournal(), (Journal{"target<-bullet", "target.more<-bullet", "bullet<-target"}));
    EXPECT_EQ(
        log.count(zk::LogLevel::Error, "TriggerRecorder.OnTriggerEnter2D on \"target\": boom"), 1);
}

TEST_F(PhysicsTest, ASwitchedOffObjectHasNoBodyUntilItIsSwitchedOnAgain) {
    zk::GameObject& target = Box("target", {0, 0, 0}, {1, 1}, zk::RigidbodyType2D::Kinematic);
    Steps(1);
    EXPECT_EQ(bodyCount(), 1);
    target.SetActive(false);
    // Ten steps carry it 4 units, from -1.5 to 2.5, straight across the empty place and clear of
    // the target once that returns.
    Bullet("early", {-1.5f, 0, 0}, {20, 0});
    Steps(10);
    EXPECT_EQ(bodyCount(), 1) << "only the bullet";
    EXPECT_EQ(TakeJournal(), Journal{}) << "the bullet flew through where the target was";
    target.SetActive(true);
    Bullet("late", {-1.5f, 0, 0}, {20, 0});
    Steps(10);
    EXPECT_EQ(bodyCount(), 3);
    EXPECT_EQ(TakeJournal(), (Journal{"target<-late", "late<-target"}));
}

TEST_F(PhysicsTest, TemplatesHaveNoBodiesAndTheirCopiesDo) {
    zk::GameObject& bulletTemplate = engine.world().CreateTemplateObject("bullet");
    bulletTemplate.AddComponent<zk::CircleCollider2D>().radius = 0.25f;
    bulletTemplate.AddComponent<zk::Rigidbody2D>();
    Steps(1);
    EXPECT_EQ(bodyCount(), 0);
    zk::GameObject& copy = zk::Instantiate(bulletTemplate);
    Steps(1);
    EXPECT_EQ(bodyCount(), 1);
    EXPECT_EQ(copy.GetComponent<zk::CircleCollider2D>()->radius, 0.25f);
}

TEST_F(PhysicsTest, RemovedObjectsAndClearedScenesTakeTheirBodiesAlong) {
    zk::GameObject& doomed = Box("doomed", {0, 0, 0}, {1, 1});
    Box("kept", {3, 0, 0}, {1, 1});
    zk::Destroy(doomed);
    Steps(1);
    EXPECT_EQ(bodyCount(), 2) << "removal takes effect after the frame's step";
    Steps(1);
    EXPECT_EQ(bodyCount(), 1);
    // Unlike Destroy above, clearing shows in the body count after a single step.
    engine.world().ClearScene();
    Steps(1);
    EXPECT_EQ(bodyCount(), 0);
    Box("next", {0, 0, 0}, {1, 1});
    Bullet("bullet", {-0.7f, 0, 0}, {20, 0});
    Steps(2);
    EXPECT_EQ(TakeJournal(), (Journal{"next<-bullet", "bullet<-next"}))
        << "the physics world works on after the scene change";
}

}  // namespace
