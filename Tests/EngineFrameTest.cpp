/*
 * Pins down the order in which the engine calls components within a frame, and how game time,
 * fixed steps, pausing and errors behave. RecordingComponent objects write each life call into one
 * shared journal; a test spawns them, runs frames, then takes the journal and compares it with the
 * expected order. Because the journal is static, the fixture empties it before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Tests/RecordingComponent.h"

namespace {

using Journal = std::vector<std::string>;

class EngineFrameTest : public ::testing::Test {
protected:
    void SetUp() override { RecordingComponent::Journal().clear(); }

    RecordingComponent& Spawn(const std::string& label) {
        return RecordingComponent::Create(engine.world(), label);
    }

    // Returns the entries and leaves the journal empty, so each check sees only what happened
    // since the one before.
    Journal TakeJournal() { return std::exchange(RecordingComponent::Journal(), {}); }

    zk::Engine engine;
};

// Spawns a second recording object from its first Update, to show when a newcomer acts.
class SpawnerComponent : public zk::Component {
    ZK_COMPONENT(SpawnerComponent)
public:
    // Spawns once, in its first Update; without the flag every later frame would add another
    // "late" object and spoil the journal.
    void Update() override {
        if (spawned) return;
        spawned = true;
        RecordingComponent::Create(gameObject().world(), "late");
    }
    bool spawned = false;
};
ZK_REGISTER_COMPONENT(SpawnerComponent);

TEST_F(EngineFrameTest, LifeCallsFollowTheFrameOrder) {
    RecordingComponent& a = Spawn("a");
    // A wait of 0 still does not run the routine here: it comes in the first frame, after Update.
    a.StartRoutine(0.0f, [] { RecordingComponent::Journal().push_back("routine"); });
    EXPECT_EQ(TakeJournal(), (Journal{"a.Awake", "a.OnEnable"})) << "both run at creation";

    engine.Frame(0.02f);
    EXPECT_EQ(TakeJournal(), (Journal{"a.Start", "a.Update", "routine"}))
        << "a component not yet started gets no FixedUpdate";

    engine.Frame(0.02f);
    EXPECT_EQ(TakeJournal(), (Journal{"a.FixedUpdate", "a.Update"}));

    zk::Destroy(a.gameObject());
    EXPECT_TRUE(TakeJournal().empty()) << "removal waits for the end of the frame";
    // The object marked for removal still gets its full share of this frame, and only then
    // OnDisable and OnDestroy.
    engine.Frame(0.02f);
    EXPECT_EQ(TakeJournal(), (Journal{"a.FixedUpdate", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineFrameTest, ObjectsSpawnedDuringAFrameActFromTheNextOne) {
    engine.world().CreateObject("spawner").AddComponent<SpawnerComponent>();
    // Creation runs Awake and OnEnable at once, inside the spawner's Update, but Start and Update
    // wait for the next frame.
    engine.Frame(0.02f);
    EXPECT_EQ(TakeJournal(), (Journal{"late.Awake", "late.OnEnable"}));
    engine.Frame(0.02f);
    EXPECT_EQ(TakeJournal(), (Journal{"late.Start", "late.Update"}));
}

TEST_F(EngineFrameTest, FixedStepsFollowGameTimeWithACatchUpCap) {
    Spawn("a");
    // The first frame only starts the component, so that the counted frames begin from a settled
    // state.
    engine.Frame(0.02f);
    TakeJournal();
    const struct {
        float frame;
        int expectedSteps;
    } cases[] = {
        {0.02f, 1}, {0.01f, 0}, {0.01f, 1}, {0.05f, 2}, {1.0f, zk::Engine::kMaxFixedStepsPerFrame}};
    // The rows depend on their order because unused time carries over. The counts fit a step of
    // 0.02 s: two frames of 0.01 give 0 and then 1, and 0.05 gives 2 with 0.01 left. The frame of
    // 1 s would need about 50 steps and is cut to the cap.
    for (const auto& c : cases) {
        engine.Frame(c.frame);
        EXPECT_EQ(engine.profile().fixedStepCount, c.expectedSteps)
            << "frame of " << c.frame << " s";
    }
}

TEST_F(EngineFrameTest, TimeIsGameTimeAtTheStartOfTheFrame) {
    float lastFrameStart = -1.0f;
    Spawn("clock").StartRoutine(0.7f, [&] { lastFrameStart = zk::Time::time(); });
    // Four frames start at 0, 0.25, 0.5 and 0.75 s, so a wait of 0.7 s is first over in the last
    // one.
    engine.Advance(1.0f, 0.25f);
    EXPECT_EQ(zk::Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(lastFrameStart, 0.75f) << "the fourth frame starts at 0.75 s";
}

TEST_F(EngineFrameTest, ATimeScaleOfZeroHoldsGameTimeStillButNotTheRunsClock) {
    bool woke = false;
    Spawn("clock").StartRoutine(0.5f, [&] { woke = true; });
    engine.Frame(0.25f);
    // Drops the entries of the running frame, so the counts below cover only the 8 held frames
    // (2.0 / 0.25).
    TakeJournal();
    zk::Time::setTimeScale(0.0f);
    engine.Advance(2.0f, 0.25f);
    EXPECT_FALSE(woke) << "a routine waits in game time";
    EXPECT_FLOAT_EQ(zk::Time::time(), 0.25f);
    EXPECT_EQ(zk::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(zk::Time::unscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(zk::Time::timeExact(), 2.25) << "the run's clock goes on";
    const Journal held = TakeJournal();
    EXPECT_EQ(std::count(held.begin(), held.end(), "clock.FixedUpdate"), 0);
    EXPECT_EQ(std::count(held.begin(), held.end(), "clock.Update"), 8) << "frames still run";

    zk::Time::setTimeScale(1.0f);
    // The held frames added nothing to the routine's wait, so one running frame is still too few
    // and the second one wakes it.
    engine.Advance(0.25f, 0.25f);
    EXPECT_FALSE(woke);
    engine.Advance(0.25f, 0.25f);
    EXPECT_TRUE(woke) << "due at 0.75 s of game time";
}

TEST_F(EngineFrameTest, PauseResumeAndQuitReachEveryActiveComponentOnce) {
    Spawn("a");
    Spawn("b").gameObject().SetActive(false);
    // Drops the entries from creating both objects and switching "b" off; from here "b" must add
    // nothing.
    TakeJournal();
    engine.SetPaused(true);
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(TakeJournal(), (Journal{"a.Pause", "a.Resume"}));
    engine.Quit();
    engine.Quit();
    EXPECT_EQ(TakeJournal(), (Journal{"a.Quit"}));
}

class Throwing : public zk::Component {
    ZK_COMPONENT(Throwing)
public:
    void Update() override { throw zk::NullReference("object reference is not set"); }
};

TEST_F(EngineFrameTest, AnErrorEndsOnlyTheStepThatRaisedIt) {
    zk::LogCapture log;
    // The failing object is created before the good one, and the good one must still update in
    // both frames. Two errors in two frames also show that a component which throws is called
    // again.
    engine.world().CreateObject("bad").AddComponent<Throwing>();
    Spawn("good");
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    EXPECT_EQ(
        log.count(zk::LogLevel::Error, "Throwing.Update on \"bad\": object reference is not set"),
        2);
    EXPECT_EQ(std::count(RecordingComponent::Journal().begin(), RecordingComponent::Journal().end(),
                         "good.Update"),
              2);
}

}  // namespace
