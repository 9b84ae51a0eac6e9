/*
 * Asks the physics world which collider lies at a point, or within a reach of it, and compares the
 * answer by object name. The tests place boxes, change their transforms or switch them off, and
 * query through static calls, mostly without running a step in between. Layer masks narrow the
 * search, and depth decides between boxes that share a point. Googletest builds a new fixture, and
 * with it a new engine, for each test, so boxes never carry over.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Core/Quat.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Tests/Engine/PhysicsScene.h"

namespace {

class OverlapPointTest : public ::testing::Test, protected PhysicsScene {
protected:
    // A 2 × 1 button on the layer "CameraMenu", as the screens' touch controls are.
    zk::GameObject& Button(const std::string& name, zk::Vec3 position) {
        zk::GameObject& button = Box(name, position, {2, 1});
        // The lookup result is dereferenced directly, so the project settings must name this
        // layer.
        button.setLayer(*zk::ProjectSettings::Get().PhysicsLayer("CameraMenu"));
        return button;
    }

    // Turns a miss into the word "nothing", so that hits and misses can stand in one table and a
    // failure prints a readable name.
    static std::string NameAt(zk::Vec2 point, unsigned mask) {
        const zk::Collider2D* hit = zk::Physics2D::OverlapPoint(point, mask);
        return hit ? hit->gameObject().name() : "nothing";
    }

    const unsigned menu = zk::LayerMask({"CameraMenu"});
};

TEST_F(OverlapPointTest, FindsTheColliderOnTheMaskedLayersOnly) {
    Button("pfClose", {1, 1, 0});
    Box("ufo", {-3, 0, 0}, {1, 1});
    const struct {
        zk::Vec2 point;
        unsigned mask;
        const char* expected;
    } cases[] = {
        {{1.9f, 1.4f}, menu, "pfClose"},
        {{0.1f, 0.6f}, menu, "pfClose"},
        {{2.1f, 1.0f}, menu, "nothing"},
        {{1.0f, 1.6f}, menu, "nothing"},
        {{1.0f, 1.0f}, zk::LayerMask({"Default", "Target"}), "nothing"},
        {{-3.0f, 0.0f}, menu, "nothing"},
        {{-3.0f, 0.0f}, zk::LayerMask({"Default"}), "ufo"},
        {{-3.0f, 0.0f}, zk::Physics2D::kAllLayers, "ufo"},
    };
    // The button at (1, 1) covers x 0 to 2 and y 0.5 to 1.5. So (1.9, 1.4) is just inside, while x
    // 2.1 and y 1.6 are just outside. Its own centre still gives nothing when the mask leaves out
    // its layer.
    for (const auto& c : cases) {
        EXPECT_EQ(NameAt(c.point, c.mask), c.expected)
            << "at (" << c.point.x << ", " << c.point.y << "), mask " << c.mask;
    }
}

TEST_F(OverlapPointTest, SeesTransformChangesWithoutAStep) {
    zk::GameObject& button = Button("pfStart", {0, 0, 0});
    EXPECT_EQ(NameAt({0, 0}, menu), "pfStart") << "before any step";
    button.transform().setPosition({5, -2, 0});
    EXPECT_EQ(NameAt({0, 0}, menu), "nothing");
    EXPECT_EQ(NameAt({5.9f, -2.4f}, menu), "pfStart");
    // Before the turn the button covers x 4 to 6 and y -2.5 to -1.5. Turned, it covers x 4.5 to
    // 5.5 and y -3 to -1, so x 5.9 falls out and y -2.9 comes in. Scaling by 3 then stretches it
    // to x 3.5 to 6.5 and y -5 to 1, which takes in y 0.9.
    button.transform().setLocalRotation(zk::Quat::Euler({0, 0, 90}));
    EXPECT_EQ(NameAt({5.9f, -2.4f}, menu), "nothing") << "turned upright";
    EXPECT_EQ(NameAt({5.4f, -2.9f}, menu), "pfStart");
    button.transform().setLocalScale({3, 3, 1});
    EXPECT_EQ(NameAt({5.0f, 0.9f}, menu), "pfStart") << "scaled to 6 × 3";
}

TEST_F(OverlapPointTest, AKinematicBodyMovedByItsTransformIsFoundWhereItWent) {
    zk::GameObject& ufo = Box("ufo", {0, 0, 0}, {1, 1}, zk::RigidbodyType2D::Kinematic);
    // A step with the box still at 0 comes first, so a body left behind there would be caught by
    // the later query at the origin.
    Steps(1);
    for (int i = 1; i <= 5; ++i) {
        ufo.transform().setPosition({static_cast<float>(i), 0, 0});
        Steps(1);
    }
    EXPECT_EQ(NameAt({5.0f, 0.0f}, zk::Physics2D::kAllLayers), "ufo");
    EXPECT_EQ(NameAt({0.0f, 0.0f}, zk::Physics2D::kAllLayers), "nothing");
    EXPECT_EQ(ufo.transform().position().x, 5.0f) << "the step leaves a kinematic body in place";
}

TEST_F(OverlapPointTest, OfSeveralTheOneNearestTheCameraComesFirst) {
    // The board is made first but lies deepest, so creation order alone would wrongly put it in
    // front. The other two share a depth, which leaves creation order to decide between them.
    Button("board", {0, 0, 1});
    Button("pfContinue", {0, 0, -1});
    Button("pfOther", {0, 0, -1});
    EXPECT_EQ(NameAt({0, 0}, menu), "pfContinue");
    std::vector<std::string> names;
    for (const zk::Collider2D* c : zk::Physics2D::OverlapPointAll({0, 0}, menu))
        names.push_back(c->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"pfContinue", "pfOther", "board"}))
        << "lowest z first, then creation order";
}

TEST_F(OverlapPointTest, SwitchedOffControlsAreNotFound) {
    zk::GameObject& button = Button("pfHome", {0, 0, 0});
    button.SetActive(false);
    EXPECT_EQ(NameAt({0, 0}, menu), "nothing");
    button.SetActive(true);
    // The object is active again by now, so this time only the collider's own switch can hide it.
    button.GetComponent<zk::Collider2D>()->setEnabled(false);
    EXPECT_EQ(NameAt({0, 0}, menu), "nothing");
}

// Touch areas larger than their pictures: a point within reach of a collider finds it, and of
// neighbours whose areas overlap the nearest wins; one containing the point wins over any other
// within reach, and beyond the reach there is nothing. Turned shapes count as placed.
TEST_F(OverlapPointTest, WithinAReachTheNearestColliderIsFound) {
    Button("left", {-1.2f, 0, 0});  // x -2.2 .. -0.2
    Button("right", {1.2f, 0, 0});  // x 0.2 .. 2.2
    zk::GameObject& turned = Button("turned", {0, 4, 0});
    turned.transform().setLocalRotation(zk::Quat::Euler({0, 0, 90}));  // y 3 .. 5, x -0.5 .. 0.5
    const struct {
        zk::Vec2 point;
        const char* expected;
    } cases[] = {
        {{-0.1f, 0}, "left"},        {{0.05f, 0}, "right"}, {{-1.2f, 0.8f}, "left"},
        {{-1.2f, 0.95f}, "nothing"}, {{2.5f, 0}, "right"},  {{0.8f, 4}, "turned"},
        {{0.95f, 4}, "nothing"},     {{0, 2.7f}, "turned"}, {{-1.2f, -0.2f}, "left"},
    };
    // The gap between left and right is 0.4 wide, so both are within reach of points inside it. At
    // x -0.1 left is 0.1 away and right 0.3; at x 0.05 they are 0.25 and 0.15 away. Above left's
    // top edge at 0.5, y 0.8 is 0.3 away and found, while y 0.95 is 0.45 away and missed. The
    // turned box gives the same two distances at x 0.8 and 0.95.
    for (const auto& c : cases) {
        const zk::Collider2D* hit = zk::Physics2D::OverlapPointWithin(c.point, 0.4f, menu);
        EXPECT_EQ(hit ? hit->gameObject().name() : "nothing", c.expected)
            << "at (" << c.point.x << ", " << c.point.y << ")";
    }
    // The same point finds "right" in the table above, so only the mask can make the difference
    // here.
    EXPECT_EQ(zk::Physics2D::OverlapPointWithin({2.5f, 0}, 0.4f, zk::LayerMask({"Target"})),
              nullptr)
        << "other layers are not looked at";
}

}  // namespace
