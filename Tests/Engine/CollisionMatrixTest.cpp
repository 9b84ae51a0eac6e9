/*
 * Checks which pairs of physics layers may touch, from the settings text to the simulation. Each
 * test writes a ProjectSettings.json to a scratch folder, makes it the asset override and reloads;
 * it then asks LayersCollide directly or runs a scene and reads its journal of touches. Layer
 * numbers come from the loaded settings, so LoadSettings has to run before Layer is called.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Physics/Collider2D.h"
#include "Tests/Engine/PhysicsScene.h"
#include "Tests/Engine/TempFolder.h"

namespace {

using Journal = std::vector<std::string>;

// Project settings read from a scratch asset folder, restored to the game's own afterwards.
class CollisionMatrixTest : public ::testing::Test {
protected:
    // The override goes first, as a reload before that would read the scratch file again and leave
    // its layers to later tests.
    ~CollisionMatrixTest() override {
        zk::Assets::ClearOverrideDir();
        zk::ProjectSettings::Reload();
    }

    // The matrix is raw JSON text spliced in after the last entry, so it must begin with a comma.
    // An empty string leaves the key out entirely.
    void LoadSettings(const std::string& matrix) {
        TempFolder::Write(folder / "ProjectSettings.json",
                          R"({"tags": ["Untagged"], "sortingLayers": ["Default"],
                              "physicsLayers": ["Default", "CameraMenu", "Bullet", "Target"])" +
                              matrix + "}");
        zk::Assets::SetOverrideDir(folder.path());
        zk::ProjectSettings::Reload();
    }

    // The lookup is dereferenced unchecked, so the name must be one of the listed layers.
    static int Layer(const char* name) { return *zk::ProjectSettings::Get().PhysicsLayer(name); }

    TempFolder folder;
};

TEST_F(CollisionMatrixTest, EveryPairCollidesWithoutAMatrix) {
    LoadSettings("");
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b)
            EXPECT_TRUE(zk::ProjectSettings::Get().LayersCollide(a, b)) << a << " with " << b;
    }
}

TEST_F(CollisionMatrixTest, AListedLayerCollidesOnlyWithTheLayersItNames) {
    LoadSettings(R"(, "collisionMatrix": {"Bullet": ["Target", "CameraMenu"]})");
    // The restriction works both ways: Bullet does not name Default, so Default does not meet
    // Bullet either. Bullet does not name itself, so bullets ignore each other. Target and Default
    // have no entry of their own and keep colliding.
    const struct {
        const char* a;
        const char* b;
        bool collide;
    } cases[] = {
        {"Bullet", "Target", true},  {"Target", "Bullet", true},   {"Bullet", "CameraMenu", true},
        {"Bullet", "Bullet", false}, {"Bullet", "Default", false}, {"Default", "Bullet", false},
        {"Target", "Default", true}, {"Target", "Target", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zk::ProjectSettings::Get().LayersCollide(Layer(c.a), Layer(c.b)), c.collide)
            << c.a << " with " << c.b;
    }
    EXPECT_TRUE(zk::ProjectSettings::Get().LayersCollide(Layer("Bullet"), 31))
        << "an index past the list is not narrowed";
}

TEST_F(CollisionMatrixTest, AnUnknownLayerInTheMatrixIsReported) {
    try {
        // The error comes out of the reload inside LoadSettings, so a misspelt name fails at
        // loading and not at the first collision.
        LoadSettings(R"(, "collisionMatrix": {"Bullet": ["Tragets"]})");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "ProjectSettings.json: \"collisionMatrix\" names unknown layer \"Tragets\"");
    }
}

TEST_F(CollisionMatrixTest, BulletsPassThroughLayersTheirLayerIgnores) {
    LoadSettings(R"(, "collisionMatrix": {"Bullet": ["Target"]})");
    PhysicsScene scene;
    // The decor stays on the default layer in the bullet's path. 20 steps of 0.4 carry the bullet
    // 8 units, through both boxes, but only the ufo may appear in the journal.
    scene.Box("decor", {2, 0, 0}, {1, 1});
    scene.Box("ufo", {4, 0, 0}, {1, 1}).setLayer(Layer("Target"));
    scene.Bullet("bullet", {0, 0, 0}, {20, 0}).setLayer(Layer("Bullet"));
    scene.Steps(20);
    EXPECT_EQ(scene.TakeJournal(), (Journal{"ufo<-bullet", "bullet<-ufo"}));
}

TEST_F(CollisionMatrixTest, MovingTriggersMeetOnlyWhereTheirLayersTouch) {
    LoadSettings(R"(, "collisionMatrix": {"Bullet": ["Target"]})");
    // Layer 40 lies past the four listed ones. The matrix does not narrow it, so it meets even
    // Bullet, which names only Target.
    const struct {
        int left;
        int right;
        bool meet;
    } cases[] = {
        {Layer("Bullet"), Layer("Bullet"), false},
        {Layer("Bullet"), Layer("Target"), true},
        {Layer("Default"), Layer("Default"), true},
        {40, Layer("Bullet"), true},
    };
    for (const auto& c : cases) {
        PhysicsScene scene;
        zk::GameObject& left = scene.Bullet("left", {-1, 0, 0}, {10, 0});
        // Two solid colliders never report a touch, so one side has to be a trigger for the layers
        // to decide the outcome.
        left.GetComponent<zk::Collider2D>()->isTrigger = true;
        left.setLayer(c.left);
        scene.Bullet("right", {1, 0, 0}, {-10, 0}).setLayer(c.right);
        scene.Steps(20);
        const Journal expected = c.meet ? Journal{"left<-right", "right<-left"} : Journal{};
        EXPECT_EQ(scene.TakeJournal(), expected) << "layers " << c.left << " and " << c.right;
    }
}

TEST_F(CollisionMatrixTest, AnObjectMovedToALayerThatTouchesBeginsAtTheNextStep) {
    LoadSettings(R"(, "collisionMatrix": {"Bullet": ["Target"]})");
    PhysicsScene scene;
    scene.Box("ufo", {0, 0, 0}, {1, 1});
    zk::GameObject& bullet = scene.Bullet("bullet", {0, 0, 0}, {0, 0});
    bullet.setLayer(Layer("Bullet"));
    scene.Steps(2);
    EXPECT_EQ(scene.TakeJournal(), Journal{}) << "the layer Bullet ignores Default";
    // The second round shows that a touch ended by a layer change can begin again. The step after
    // switching back to Bullet lets the simulation drop the touch before the next round.
    for (int round = 0; round < 2; ++round) {
        bullet.setLayer(Layer("Target"));
        scene.Steps(1);
        EXPECT_EQ(scene.TakeJournal(), (Journal{"ufo<-bullet", "bullet<-ufo"})) << round;
        bullet.setLayer(Layer("Bullet"));
        scene.Steps(1);
    }
}

}  // namespace
