/*
 * Runs an engine frame by frame and checks which life calls reach the components, in what order
 * and how often. Recording components write their calls as "label.Call" lines into one journal
 * that they share, and a test takes the journal after a step to compare what that step added.
 * Other checks read the clock, pointers, keys, text field and listener through static functions,
 * which answer for the engine at work. An engine built while the fixture's own is alive stands in
 * for it and hands that state back when it is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WarnOnce.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/TextEntry.h"
#include "Engine/Loop/Engine.h"
#include "Tests/Engine/RecordingComponent.h"

namespace {

using Journal = std::vector<std::string>;

class EngineFrameTest : public ::testing::Test {
protected:
    // The journal is static and outlives a test, so lines left by the previous one would otherwise
    // head this one's first comparison.
    void SetUp() override { RecordingComponent::Journal().clear(); }

    RecordingComponent& Spawn(const std::string& label) {
        return RecordingComponent::Create(engine.world(), label);
    }

    // The exchange leaves an empty journal behind, so the next comparison sees just the calls made
    // since this one. Calling it without using the result discards the calls of a test's
    // preparation.
    Journal TakeJournal() { return std::exchange(RecordingComponent::Journal(), {}); }

    zk::Engine engine;
};

// Spawns a second recording object from its first Update or FixedUpdate, to show when a
// newcomer acts.
class SpawnerComponent : public zk::Component {
    ZK_COMPONENT(SpawnerComponent)
public:
    void Update() override {
        if (!fromFixedStep) SpawnOnce();
    }
    void FixedUpdate() override {
        if (fromFixedStep) SpawnOnce();
    }
    // Chooses which of the two calls spawns. It is set after AddComponent returns and before the
    // first frame, so no Update or FixedUpdate sees it unset.
    bool fromFixedStep = false;

private:
    void SpawnOnce() {
        // One newcomer per spawner: a second one in the following frame would put another
        // "late.Awake" among the lines expected of the first.
        if (spawned_) return;
        spawned_ = true;
        RecordingComponent::Create(gameObject().world(), "late");
    }
    bool spawned_ = false;
};
ZK_REGISTER_COMPONENT(SpawnerComponent);

// A recorder that adds another recorder to its own object from the calls that walk an object's
// components (switch-off and removal, pause, quit), as game code may.
class AddsRecorder : public RecordingComponent {
    ZK_COMPONENT(AddsRecorder)
public:
    // The base class records first, so the host's own line stands before the "added.Awake" that
    // attaching may write. There is no guard against repeats: each further call adds one more
    // recorder.
    void OnDisable() override {
        RecordingComponent::OnDisable();
        AddRecorder();
    }
    void OnApplicationPause(bool paused) override {
        RecordingComponent::OnApplicationPause(paused);
        AddRecorder();
    }
    void OnApplicationQuit() override {
        RecordingComponent::OnApplicationQuit();
        AddRecorder();
    }

private:
    void AddRecorder() {
        auto added = std::make_unique<RecordingComponent>();
        // The label is set before Attach because on an active object Awake and OnEnable run inside
        // that call and already write it.
        added->label = "added";
        gameObject().Attach(std::move(added));
    }
};

TEST_F(EngineFrameTest, LifeCallsFollowTheFrameOrder) {
    RecordingComponent& a = Spawn("a");
    // A wait of 0 still does not run the routine here: it comes due in the first frame, after that
    // frame's Update.
    a.StartRoutine(0.0f, [] { RecordingComponent::Journal().push_back("routine"); });
    EXPECT_EQ(TakeJournal(), (Journal{"a.Awake", "a.OnEnable"})) << "both run at creation";

    engine.Frame(0.02f);
    EXPECT_EQ(TakeJournal(), (Journal{"a.Start", "a.Update", "routine"}))
        << "a component not yet started gets no FixedUpdate";

    engine.Frame(0.02f);
    EXPECT_EQ(TakeJournal(), (Journal{"a.FixedUpdate", "a.Update"}));

    zk::Destroy(a.gameObject());
    EXPECT_TRUE(TakeJournal().empty()) << "removal waits for the end of the frame";
    // An object marked for removal still lives through this whole frame, FixedUpdate and Update
    // included, and gets OnDisable and OnDestroy after them.
    engine.Frame(0.02f);
    EXPECT_EQ(TakeJournal(), (Journal{"a.FixedUpdate", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(EngineFrameTest, ObjectsSpawnedDuringAFrameActFromTheNextOne) {
    // Each round has its own engine, so the spawner of the first round cannot act in the second.
    // The newcomer wakes inside the call that creates it, but Start and Update wait for the next
    // frame, which brings it no FixedUpdate since it has not started.
    for (const bool fromFixedStep : {false, true}) {
        zk::Engine fresh;
        fresh.world().CreateObject("spawner").AddComponent<SpawnerComponent>().fromFixedStep =
            fromFixedStep;
        // The spawner's first frame has no fixed step for it: it is not started yet.
        fresh.Frame(0.02f);
        if (fromFixedStep) fresh.Frame(0.02f);
        const char* during = fromFixedStep ? "spawned in FixedUpdate" : "spawned in Update";
        EXPECT_EQ(TakeJournal(), (Journal{"late.Awake", "late.OnEnable"})) << during;
        fresh.Frame(0.02f);
        EXPECT_EQ(TakeJournal(), (Journal{"late.Start", "late.Update"})) << during;
    }
}

// The added recorder goes to the end of the list being walked, so its call comes after b's. On
// removal each component gets OnDisable and OnDestroy together before the next one's turn. On
// switch-off the object is already inactive when the recorder arrives, so that one wakes only when
// the object is switched on again, and never gets an OnDisable.
TEST_F(EngineFrameTest, ComponentsAddedDuringACallThatWalksTheirObjectAreCalledInTurn) {
    struct Case {
        const char* name;
        void (*act)(zk::Engine&, zk::GameObject&);
        Journal expected;
    };
    const Case cases[] = {
        {"removal",
         [](zk::Engine& e, zk::GameObject& host) {
             zk::Destroy(host);
             // Destroy only marks the object; flushing here carries out the removal without a
             // frame, whose Start and Update lines would mix with the expected ones.
             e.world().FlushDestroyed();
         },
         {"host.OnDisable", "added.Awake", "added.OnEnable", "host.OnDestroy", "b.OnDisable",
          "b.OnDestroy", "added.OnDisable", "added.OnDestroy"}},
        {"switch-off",
         [](zk::Engine&, zk::GameObject& host) {
             host.SetActive(false);
             host.SetActive(true);
         },
         {"host.OnDisable", "b.OnDisable", "host.OnEnable", "b.OnEnable", "added.Awake",
          "added.OnEnable"}},
        {"pause",
         [](zk::Engine& e, zk::GameObject&) { e.SetPaused(true); },
         {"host.Pause", "added.Awake", "added.OnEnable", "b.Pause", "added.Pause"}},
        {"quit",
         [](zk::Engine& e, zk::GameObject&) { e.Quit(); },
         {"host.Quit", "added.Awake", "added.OnEnable", "b.Quit", "added.Quit"}},
    };
    for (const Case& c : cases) {
        zk::Engine fresh;
        // Two components fill the list's storage, so the third moves it while it is walked.
        zk::GameObject& host = fresh.world().CreateObject("host");
        // The host is inactive while it is filled, so neither component wakes before its label is
        // set. Switching it on then wakes both, and those lines are discarded before the case
        // acts.
        host.SetActiveWithoutCalls(false);
        host.AddComponent<AddsRecorder>().label = "host";
        host.AddComponent<RecordingComponent>().label = "b";
        host.SetActive(true);
        TakeJournal();
        c.act(fresh, host);
        EXPECT_EQ(TakeJournal(), c.expected) << c.name;
    }
}

// An object's own switch is kept apart from its parent's. Toggling the parent reaches "on", whose
// own switch is on, and passes over "off"; switching "off" on under an active parent then gives it
// exactly one OnEnable.
TEST_F(EngineFrameTest, ChildrenSwitchedOffStaySilentWhenTheirParentIsToggled) {
    RecordingComponent& parent = Spawn("parent");
    RecordingComponent::Create(engine.world(), "on", &parent.transform());
    RecordingComponent& off =
        RecordingComponent::Create(engine.world(), "off", &parent.transform());
    off.gameObject().SetActive(false);
    TakeJournal();
    parent.gameObject().SetActive(false);
    parent.gameObject().SetActive(true);
    EXPECT_EQ(TakeJournal(),
              (Journal{"parent.OnDisable", "on.OnDisable", "parent.OnEnable", "on.OnEnable"}));
    off.gameObject().SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"off.OnEnable"}));
}

TEST_F(EngineFrameTest, FixedStepsFollowGameTimeWithACatchUpCap) {
    Spawn("a");
    engine.Frame(0.02f);
    TakeJournal();
    // The order of the rows matters, as time short of a whole 0.02 s step carries over. The first
    // 0.01 s gives no step and the second completes one; 0.05 s gives two and leaves 0.01 s. The
    // frame of 1 s would then owe about fifty steps and stops at the cap.
    const struct {
        float frame;
        int expectedSteps;
    } cases[] = {{0.02f, 1},
                 {0.01f, 0},
                 {0.01f, 1},
                 {0.05f, 2},
                 {1.0f, zk::Engine::kMaxFixedStepsPerFrame},
                 // The capped frame's backlog is dropped, not caught up in the frames after it.
                 {0.02f, 1}};
    for (const auto& c : cases) {
        engine.Frame(c.frame);
        EXPECT_EQ(engine.profile().fixedStepCount, c.expectedSteps)
            << "frame of " << c.frame << " s";
    }
}

TEST_F(EngineFrameTest, TimeIsGameTimeAtTheStartOfTheFrame) {
    float lastFrameStart = -1.0f;
    Spawn("clock").StartRoutine(0.7f, [&] { lastFrameStart = zk::Time::time(); });
    // Four frames of 0.25 s start at 0, 0.25, 0.5 and 0.75 s. The routine due at 0.7 s is still
    // waiting at 0.5 s, so it runs in the last of them and reads that frame's start, not its own
    // due time.
    engine.Advance(1.0f, 0.25f);
    EXPECT_EQ(zk::Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(lastFrameStart, 0.75f) << "the fourth frame starts at 0.75 s";
}

TEST_F(EngineFrameTest, ATimeScaleOfZeroHoldsGameTimeStillButNotTheRunsClock) {
    bool woke = false;
    Spawn("clock").StartRoutine(0.5f, [&] { woke = true; });
    engine.Frame(0.25f);
    TakeJournal();
    zk::Time::setTimeScale(0.0f);
    // Eight frames of 0.25 s pass with game time held. With the frame before them the run's clock
    // reaches 2.25 s while game time stays at 0.25 s, and no fixed step falls due because steps
    // are counted in game time.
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
    engine.Advance(0.25f, 0.25f);
    EXPECT_FALSE(woke);
    engine.Advance(0.25f, 0.25f);
    EXPECT_TRUE(woke) << "due at 0.75 s of game time";
}

// What one run leaves behind is not the next one's: a new engine starts its clock, pointers,
// keys, text field, listener and warnings afresh, and the run it stood in for finds its own
// again when it ends.
TEST_F(EngineFrameTest, ANewRunStartsFromWhatTheLastLeftAtItsDefaults) {
    // The capture spans both runs, so its count adds up the warnings of the outer and the inner
    // one.
    const zk::LogCapture log;
    engine.Advance(1.0f);
    zk::Time::setTimeScale(0.5f);
    zk::Input::PointerDown(0, {10, 20});
    engine.Frame(0.02f);
    // The key goes down after the outer run's frame, so the press is still waiting when the inner
    // run begins. The inner frame must not use it up: the outer run's next frame has to report it
    // as newly pressed.
    zk::Keyboard::KeyDown(zk::Keyboard::Key::P);
    zk::TextEntry::Begin("Ace", 8, {});
    zk::AudioListener::setPause(true);
    zk::AudioListener::setVolume(0.25f);
    zk::WarnOnce("the outer run's");
    {
        // From here the static functions answer for this engine, until the closing brace destroys
        // it. The checks after the brace depend on that destruction having put the outer run's
        // state back.
        zk::Engine next;
        EXPECT_EQ(zk::Time::frameCount(), 0);
        EXPECT_EQ(zk::Time::timeExact(), 0.0);
        EXPECT_EQ(zk::Time::timeScale(), 1.0f);
        EXPECT_EQ(zk::TextEntry::state(), zk::TextEntry::State::Closed);
        EXPECT_EQ(zk::TextEntry::text(), "");
        EXPECT_FALSE(zk::AudioListener::pause());
        EXPECT_EQ(zk::AudioListener::volume(), 1.0f);
        zk::WarnOnce("the outer run's");
        next.Frame(0.02f);
        EXPECT_EQ(zk::Input::touchCount(), 0) << "the pointer held is the other run's";
        EXPECT_FALSE(zk::Input::GetMouseButton(0));
        EXPECT_FALSE(zk::Keyboard::GetKeyDown(zk::Keyboard::Key::P));
        // No inner frame follows this press. If it leaked out, the outer run's next frame would
        // count two touches instead of one.
        zk::Input::PointerDown(1, {30, 40});
        zk::TextEntry::Begin("Inner", 8, {});
        zk::AudioListener::setVolume(0.75f);
    }
    EXPECT_EQ(log.count(zk::LogLevel::Info, "warning: the outer run's"), 2) << "once in each run";
    EXPECT_EQ(zk::Time::timeScale(), 0.5f);
    EXPECT_EQ(zk::TextEntry::state(), zk::TextEntry::State::Typing);
    EXPECT_EQ(zk::TextEntry::text(), "Ace");
    EXPECT_TRUE(zk::AudioListener::pause());
    EXPECT_EQ(zk::AudioListener::volume(), 0.25f);
    engine.Frame(0.02f);
    ASSERT_EQ(zk::Input::touchCount(), 1) << "the inner run's press went with it";
    EXPECT_EQ(zk::Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(zk::Input::GetMouseButton(0));
    EXPECT_TRUE(zk::Keyboard::GetKeyDown(zk::Keyboard::Key::P));
    // The third call with this text, yet the count stays at two: the outer run has its own record
    // of given warnings back, and this text is in it.
    zk::WarnOnce("the outer run's");
    EXPECT_EQ(log.count(zk::LogLevel::Info, "warning: the outer run's"), 2);
}

// Pausing twice or quitting twice calls the components once, since a repeat changes nothing. The
// object of "b" is switched off and gets none of these calls.
TEST_F(EngineFrameTest, PauseResumeAndQuitReachEveryActiveComponentOnce) {
    Spawn("a");
    Spawn("b").gameObject().SetActive(false);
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
    // Throws in every frame, so the count of logged errors also shows that the component goes on
    // being called after its first error.
    void Update() override { throw zk::NullReference("object reference is not set"); }
};

TEST_F(EngineFrameTest, AnErrorEndsOnlyTheStepThatRaisedIt) {
    zk::LogCapture log;
    engine.world().CreateObject("bad").AddComponent<Throwing>();
    // Created after the throwing object. Its two updates show that the error did not cut short the
    // rest of the frame, and the logged line names the component, the call and the object.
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
