/*
 * Tests particle systems and keyframe animators by running a real Engine in steps of 0.02 s and
 * comparing counts, positions and colours with values worked out from the settings. Both fixtures
 * build their object in the engine's world and drive it through Advance. The particle tests
 * configure an inactive object and then switch it on, which starts play. The animator tests read
 * their clips from a JSON file that the fixture writes to a temporary folder and puts on the asset
 * search path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Engine/TempFolder.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // Returns a system on an inactive object, so that a test can still change its settings before
    // SetActive(true) starts it. The values here are the ones the expected counts are worked out
    // from.
    zk::ParticleSystem& System() {
        zk::GameObject& o = engine_.world().CreateObject("Sparks");
        o.SetActive(false);
        auto& ps = o.AddComponent<zk::ParticleSystem>();
        ps.startLifetime = 0.5f;
        ps.emissionRate = 50;
        ps.duration = 1.0f;
        ps.startSpeed = 4.0f;
        return ps;
    }
    void Advance(float seconds) { engine_.Advance(seconds, 0.02f); }

    zk::Engine engine_;
};

// The burst is there at once, before any frame has run. By 0.7 s it has outlived its 0.5 s and
// only the last 0.5 x 50 = 25 particles remain. Emission ends at 1 s, so the last particle is gone
// by about 1.5 s, between the checks at 1.1 s and 1.7 s.
TEST_F(ParticleSystemTest, BurstThenSteadyEmissionForItsDuration) {
    zk::ParticleSystem& ps = System();
    ps.burstCount = 7;
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.isEmitting());
    EXPECT_EQ(ps.particleCount(), 7);
    Advance(0.4f);
    // The burst is still alive and 50 a second have joined it.
    EXPECT_EQ(ps.particleCount(), 7 + 20);
    Advance(0.3f);
    EXPECT_EQ(ps.particleCount(), 25) << "half a second's worth once the burst has died";
    Advance(0.4f);
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying()) << "the last particles play out";
    Advance(0.6f);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

// With no spread and no steady emission, the three burst particles rise straight from the
// emitter's position at 4 units a second. Colour and size run linearly from start to end over the
// 0.5 s lifetime: at an age of 0.24 s, red, alpha and size are all 1 - 0.48 = 0.52.
TEST_F(ParticleSystemTest, ParticlesFlyWithinTheSpreadAndChangeOverLife) {
    zk::ParticleSystem& ps = System();
    ps.spreadAngle = 0;
    ps.emissionRate = 0;
    ps.burstCount = 3;
    ps.startColor = {1, 0, 0, 1};
    ps.endColor = {0, 0, 1, 0};
    ps.startSize = 1.0f;
    ps.endSize = 0.0f;
    ps.transform().setPosition({1, 1, 0});
    ps.gameObject().SetActive(true);
    Advance(0.24f);
    ASSERT_EQ(ps.particleCount(), 3);
    for (const auto& p : ps.particles()) {
        EXPECT_NEAR(p.position.x, 1.0f, 1e-5f);
        EXPECT_NEAR(p.position.y, 1.0f + 4.0f * p.age, 1e-4f) << "straight up";
        const zk::Color c = ps.ColorAt(p);
        EXPECT_NEAR(c.r, 1.0f - p.age / 0.5f, 1e-5f);
        EXPECT_NEAR(c.a, 1.0f - p.age / 0.5f, 1e-5f);
        EXPECT_NEAR(ps.SizeAt(p), 1.0f - p.age / 0.5f, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheCapHolds) {
    zk::ParticleSystem& ps = System();
    ps.looping = true;
    ps.maxParticles = 10;
    // Longer than the two seconds run below, so no particle dies and frees a place: about 100
    // would be emitted, and the cap keeps 10.
    ps.startLifetime = 5;
    ps.gameObject().SetActive(true);
    Advance(2.0f);
    EXPECT_EQ(ps.particleCount(), 10);
    EXPECT_TRUE(ps.isEmitting()) << "looping";
    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    ps.playOnAwake = false;
    zk::ParticleSystem& idle = System();
    // Must be set before the object is switched on, since that is when play would begin.
    idle.playOnAwake = false;
    idle.gameObject().SetActive(true);
    EXPECT_FALSE(idle.isPlaying());
}

class AnimatorTest : public ::testing::Test {
protected:
    // The temporary folder goes ahead of the saved search folders, so TestPop is found there while
    // other assets still resolve. In the clips the first number of a key is its time in seconds
    // and the rest is the value. The closing frame lets the components start before a test pulls a
    // trigger.
    AnimatorTest() : saved_(zk::Assets::SearchDirs()) {
        std::filesystem::create_directories(folder_ / "Animations");
        std::ofstream(folder_ / "Animations/TestPop.json") << R"({
            "Pop": {"duration": 0.4,
                    "position": [[0, 0, 0, 0], [0.2, 0, 1, 0], [0.4, 0, 0, 0]],
                    "scale": [[0, 1, 1, 1], [0.4, 2, 2, 1]],
                    "color": [[0, 1, 1, 1, 1], [0.4, 1, 1, 1, 0]],
                    "sprite": [[0, "A"], [0.2, "B"]]},
            "Spin": {"duration": 1, "loop": true, "rotation": [[0, 0, 0, 0], [1, 0, 0, 360]]}})";
        std::vector<std::filesystem::path> dirs{folder_.path()};
        dirs.insert(dirs.end(), saved_.begin(), saved_.end());
        zk::Assets::SetSearchDirs(dirs);
        zk::GameObject& o = engine_.world().CreateObject("Ufo");
        o.transform().setLocalPosition({5, 0, 0});
        sprite_ = &o.AddComponent<zk::SpriteRenderer>();
        sprite_->color = {1, 0.5f, 1, 1};
        animator_ = &o.AddComponent<zk::Animator>();
        animator_->controller = "TestPop";
        engine_.Frame(0.02f);
    }
    // The search folders are shared by the whole process, so they are put back for the tests that
    // follow.
    ~AnimatorTest() override { zk::Assets::SetSearchDirs(saved_); }
    void Advance(float seconds) { engine_.Advance(seconds, 0.02f); }

    TempFolder folder_;
    std::vector<std::filesystem::path> saved_;
    zk::Engine engine_;
    zk::SpriteRenderer* sprite_ = nullptr;
    zk::Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysItsClipFromTheObjectsOwnPose) {
    animator_->SetTrigger("Pop");
    EXPECT_TRUE(animator_->isPlaying());
    EXPECT_EQ(animator_->playingClip(), "Pop");
    EXPECT_EQ(sprite_->sprite, "A");
    Advance(0.1f);
    const zk::Transform& t = animator_->transform();
    EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(t.localPosition().x, 5.0f, 1e-5f);
    EXPECT_NEAR(t.localScale().x, 1.25f, 1e-4f);
    EXPECT_NEAR(sprite_->color.g, 0.5f, 1e-5f) << "the tint multiplies the object's own";
    EXPECT_NEAR(sprite_->color.a, 0.75f, 1e-4f);
    Advance(0.2f);
    EXPECT_EQ(sprite_->sprite, "B");
    Advance(0.2f);
    EXPECT_FALSE(animator_->isPlaying());
    EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-5f);
    EXPECT_NEAR(t.localScale().x, 2.0f, 1e-5f) << "left as the last keys say";
}

// The second trigger comes when the scale is 1.5. Taking that as the new base would give 1.5 x
// 1.25 = 1.875 instead of 1.25.
TEST_F(AnimatorTest, RetriggeringRestartsFromTheOriginalPose) {
    animator_->SetTrigger("Pop");
    Advance(0.2f);
    animator_->SetTrigger("Pop");
    Advance(0.1f);
    EXPECT_NEAR(animator_->transform().localScale().x, 1.25f, 1e-4f);
}

// The rotation keys have to be blended as angles: 0 and 360 degrees are the same orientation, so
// blending between the orientations would show no turn.
TEST_F(AnimatorTest, LoopingClipKeepsPlaying) {
    animator_->SetTrigger("Spin");
    Advance(2.5f);
    EXPECT_TRUE(animator_->isPlaying());
    const zk::Vec3 right = animator_->transform().localRotation().Rotate({1, 0, 0});
    EXPECT_NEAR(right.x, -1.0f, 1e-3f) << "half a turn into the third loop";
}

TEST_F(AnimatorTest, StartTriggerPlaysAsTheObjectStarts) {
    zk::GameObject& o = engine_.world().CreateObject("Idle");
    auto& idle = o.AddComponent<zk::Animator>();
    idle.controller = "TestPop";
    idle.startTrigger = "Spin";
    EXPECT_FALSE(idle.isPlaying());
    engine_.Frame(0.02f);
    EXPECT_EQ(idle.playingClip(), "Spin");
}

// A repeated mistake is logged once, at Info level with a "warning:" prefix. "Pop" exists in
// TestPop, so its failure shows that the new controller name is picked up; that adds the second
// and last line.
TEST_F(AnimatorTest, UnknownTriggerOrControllerWarnsOnce) {
    zk::LogCapture log;
    animator_->SetTrigger("Explode");
    animator_->SetTrigger("Explode");
    EXPECT_FALSE(animator_->isPlaying());
    EXPECT_EQ(log.count(zk::LogLevel::Info,
                        "warning: animations \"TestPop\" have no trigger \"Explode\""),
              1);
    animator_->controller = "NoSuchAnimations";
    animator_->SetTrigger("Pop");
    animator_->SetTrigger("Pop");
    EXPECT_FALSE(animator_->isPlaying());
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
