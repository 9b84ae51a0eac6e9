/*
 * Checks when delayed routines run and what cancels them, by advancing an engine in frames of 0.1
 * s. A routine belongs to the component that started it, so Owner makes a live recorder to carry
 * it, and the counters in the fixture show what ran.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Loop/Engine.h"
#include "Tests/Engine/RecordingComponent.h"

namespace {

class RoutineTest : public ::testing::Test {
protected:
    RecordingComponent& Owner(zk::Transform* parent = nullptr) {
        return RecordingComponent::Create(engine.world(), "owner", parent);
    }
    zk::Engine engine;
    int runs = 0;
    float ranAt = -1.0f;
};

TEST_F(RoutineTest, RunsOnceInTheFirstFrameThatReachesItsWakeTime) {
    Owner().StartRoutine(1.5f, [this] {
        ++runs;
        ranAt = zk::Time::time();
    });
    engine.Advance(3.0f, 0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(ranAt, 1.5f, 1e-4f) << "expected the frame starting at 1.5 s, got " << ranAt;
}

TEST_F(RoutineTest, IsDroppedWhenItsObjectIsRemovedOrSwitchedOff) {
    auto& removed = Owner();
    // The three routines add 1, 10 and 100, so a wrong total tells which ones ran: 110 would mean
    // the second and third.
    removed.StartRoutine(1.0f, [this] { runs += 1; });
    auto& parent = engine.world().CreateObject("parent");
    auto& switchedOff = Owner(&parent.transform());
    switchedOff.StartRoutine(1.0f, [this] { runs += 10; });
    auto& blinked = Owner();
    blinked.StartRoutine(1.0f, [this] { runs += 100; });

    engine.Frame(0.1f);
    zk::Destroy(removed.gameObject());
    parent.SetActive(false);
    blinked.gameObject().SetActive(false);
    blinked.gameObject().SetActive(true);
    engine.Advance(2.0f, 0.1f);
    EXPECT_EQ(runs, 0) << "a removal, a parent switched off and an off-on blink each end the wait";
    EXPECT_EQ(engine.world().routines().pending(), 0u);
}

TEST_F(RoutineTest, StepsStartedByAStepWaitForALaterFrame) {
    auto& owner = Owner();
    // A delay of zero is due at once, so without the wait the inner step would run in the same
    // frame and a step that restarts itself would never let the frame end.
    owner.StartRoutine(0.0f, [&] {
        ++runs;
        owner.StartRoutine(0.0f, [this] { ++runs; });
    });
    engine.Frame(0.1f);
    EXPECT_EQ(runs, 1);
    engine.Frame(0.1f);
    EXPECT_EQ(runs, 2);
}

}  // namespace
