/*
 * Plays battles from wave files one frame at a time and checks where the UFOs stand, when they
 * arrive and how they leave. A UFO flies in, runs its pattern from the frame after arrival, and on
 * release stands still before flying to its final point. The tests load a battle, let the clock
 * run to a known phase, then compare positions or the pattern's fields. Killing the counted
 * enemies is what starts a release. UFOs are addressed by index, and an index shifts once an
 * earlier UFO is gone.
 */
#include <cmath>

#include "Engine/Core/Time.h"
#include "Script/GroupMovement.h"
#include "Tests/BattleFixture.h"

namespace {

// Positions on a circle carry rounding from many float steps, so they are compared with this
// margin; a UFO that has reached its final point is compared exactly.
constexpr float kTolerance = 1e-3f;

class UfoMovementTest : public BattleFixture {
protected:
    static void ExpectAt(zk::Vec3 actual, zk::Vec3 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
        EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
    }
    // Runs frames until the UFO stands on `point`; the game time at which that frame began.
    float FrameStartWhenAt(std::size_t ufo, zk::Vec3 point) {
        for (int frame = 0; frame < 600; ++frame) {
            // Read before Frame(), because the caller wants the time at which the arrival frame
            // began and not the time it left behind.
            const float begin = zk::Time::time();
            Frame();
            if (zk::SamePoint(UfoAt(ufo), point)) return begin;
        }
        // A negative time lies outside the arrival windows of the callers, so a UFO that never
        // arrives fails their checks.
        return -1.0f;
    }
    // The UFO must have a GroupMovement, since the pointer is dereferenced here.
    GroupMovement& Pattern(std::size_t ufo) { return *Ufo(ufo).GetComponent<GroupMovement>(); }
};

TEST_F(UfoMovementTest, AUfoArrivesAtItsSpeedAndStartsItsPatternTheFrameAfter) {
    LoadBattle("Flight.txt", 2);
    const float arrival = FrameStartWhenAt(0, {0, 2, 0});
    // 5 / 2 = 2.5 s, with one frame allowed on either side because arrival can be seen only at
    // frame steps.
    EXPECT_GE(arrival, 2.5f - kFrame) << "5 units at 2 units per second";
    EXPECT_LE(arrival, 2.5f + kFrame);
    EXPECT_EQ(Pattern(0).AxisZ_rotate, 0.0f) << "still flying in during the arrival frame";
    Frame();
    EXPECT_EQ(Pattern(0).AxisZ_rotate, 1.0f);
    EXPECT_EQ(Pattern(0).MidPointY, 0.0f);
}

TEST_F(UfoMovementTest, ACirclingUfoTurnsOnceInThreeSecondsCounterClockwise) {
    LoadBattle("Flight.txt", 2);
    // Arrival takes about 2.5 s, so after 3 s the UFO is surely on its circle.
    Advance(3.0f);
    const zk::Vec3 start = UfoAt(0);
    EXPECT_NEAR(start.Magnitude(), 2.0f, kTolerance) << "on its circle about (0, 0)";
    // A quarter second is 30 degrees of a 3 s turn. The cross product's z is then 2 * 2 * sin 30 =
    // 2, far enough from zero for its sign to show the direction.
    Advance(0.25f);
    EXPECT_GT(zk::Cross(start, UfoAt(0)).z, 0.0f) << "counter-clockwise";
    Advance(1.25f);
    ExpectAt(UfoAt(0), -start, "half a turn after 1.5 s");
    Advance(1.5f);
    ExpectAt(UfoAt(0), start, "a full turn after 3 s");
}

TEST_F(UfoMovementTest, ANegativeSenseCirclesClockwise) {
    LoadBattle("Flight.txt", 2);
    Advance(3.0f);
    const zk::Vec3 centre{0, -1, 0};
    const zk::Vec3 start = UfoAt(1) - centre;
    // The radius follows from an offset of 2 and 3 units from the centre: 4 + 9 = 13.
    EXPECT_NEAR(start.Magnitude(), std::sqrt(13.0f), kTolerance) << "on its circle about (0, -1)";
    Advance(0.25f);
    EXPECT_LT(zk::Cross(start, UfoAt(1) - centre).z, 0.0f) << "clockwise";
    Advance(1.25f);
    ExpectAt(UfoAt(1) - centre, -start, "half a turn after 1.5 s");
}

TEST_F(UfoMovementTest, AReleasedUfoStandsStillForTwoFramesThenFliesFromItsPosition) {
    LoadBattle("Release.txt", 2);
    Advance(1.0f);
    // The list is taken before the kill, so that 1 and 3 go on meaning the same UFOs afterwards.
    const auto ufos = Ufos();
    const zk::Transform& circling = ufos[1]->transform();
    KillCountedEnemies();
    Frame();
    ASSERT_EQ(controller().currentWave, 2) << "wave 1 is released";

    Frame();
    const zk::Vec3 stopped = circling.position();
    Frame();
    EXPECT_EQ(circling.position(), stopped) << "the second frame of the release";
    EXPECT_EQ(ufos[1]->GetComponent<GroupMovement>()->AxisZ_rotate, 0.0f)
        << "the pattern is stopped";
    Frame();
    const zk::Vec3 position{-2, 3, 0};
    const zk::Vec3 goal{0, -4, 0};
    const zk::Vec3 flying = circling.position();
    // The cross product is zero for any point on the line, however far the UFO has flown. The line
    // begins at (-2, 3), not at the place where the circling stopped.
    EXPECT_NEAR(zk::Cross(flying - position, goal - position).z, 0.0f, 1e-4f)
        << "back on the line from its position to the goal";
    // A UFO still at (-2, 3) would also pass the line check, so this one shows that it has left.
    EXPECT_LT(flying.y, 3.0f);

    Advance(2.5f);
    EXPECT_FALSE(ufos[1]->activeSelf()) << "switched off at the goal";
    EXPECT_EQ(circling.position(), goal);
    EXPECT_FALSE(ufos[3]->activeSelf()) << "the friend without the goal went to the centre";
    EXPECT_EQ(ufos[3]->transform().position(), (zk::Vec3{0, 0, 0}));
}

TEST_F(UfoMovementTest, AUfoReleasedWhileFlyingInArrivesFirstThenLeaves) {
    LoadBattle("Release.txt", 2);
    Advance(1.0f);
    KillCountedEnemies();
    // Three seconds have now passed; at 1 unit per second the friend is at x = -3 and has one more
    // unit to fly, which puts its arrival at 4 s.
    Advance(2.0f);
    // The enemy has gone, so the slow friend is now the second of the copies.
    EXPECT_NEAR(UfoAt(1).x, -3.0f, kFrame) << "still on its way in at 1 unit per second";
    const float arrival = FrameStartWhenAt(1, {-2, -2, 0});
    EXPECT_NEAR(arrival, 4.0f, kFrame);
    Advance(3.0f);
    EXPECT_FALSE(Ufo(1).activeSelf());
    EXPECT_EQ(UfoAt(1), (zk::Vec3{0, -4, 0}));
}

TEST_F(UfoMovementTest, AUfoShotDownInItsFinalFlightIsSimplyGone) {
    zk::LogCapture log;
    LoadBattle("Release.txt", 2);
    Advance(1.0f);
    KillCountedEnemies();
    Advance(0.2f);
    // Bound before the Destroy below, which would shift the index.
    zk::GameObject& survivor = Ufo(2);
    zk::Destroy(Ufo(0));
    Advance(3.0f);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Errors(log).empty()) << "first error: " << Errors(log).front();
    EXPECT_FALSE(survivor.activeSelf()) << "the others go on to their final points";
}

TEST_F(UfoMovementTest, AWaveWithoutCountedEnemiesIsFollowedInTheSameFrame) {
    LoadBattle("EmptyMiddle.txt", 3);
    Advance(1.0f);
    KillCountedEnemies();
    Frame();
    EXPECT_EQ(controller().currentWave, 3) << "waves 2 and 3 start in the same frame";
    EXPECT_EQ(store.GetInt("Checkpoint"), 3);
    const auto ufos = Ufos();
    ASSERT_EQ(ufos.size(), 3u) << "wave 1's friend, wave 2's friend, wave 3's enemy";

    Advance(3.0f);
    const zk::Vec3 earlier = ufos[0]->transform().position();
    Advance(1.0f);
    EXPECT_TRUE(ufos[0]->activeSelf()) << "wave 1's release was replaced before it could act";
    EXPECT_NEAR(ufos[0]->transform().position().Magnitude(), std::sqrt(13.0f), kTolerance);
    // The radius alone would also fit a UFO that stands still, hence the second position one
    // second later.
    EXPECT_GT(zk::Distance(ufos[0]->transform().position(), earlier), 0.1f) << "still circling";
    EXPECT_FALSE(ufos[1]->activeSelf()) << "wave 2's friend went home";
}

TEST_F(UfoMovementTest, AWaitingUfoWithoutPatternStallsTheBattleStepWithAnErrorEachFrame) {
    zk::LogCapture log;
    LoadBattle("NoPattern.txt", 2);
    Frame();
    EXPECT_EQ(UfoAt(0), (zk::Vec3{2, 3, 0})) << "a flight of no length is over at once";
    // The missing pattern is not needed until the UFO has arrived, so the arrival frame logs
    // nothing.
    EXPECT_TRUE(Errors(log).empty());

    for (int frame = 0; frame < 10; ++frame) Frame();
    const std::vector<std::string> errors = Errors(log);
    ASSERT_EQ(errors.size(), 10u);
    EXPECT_NE(errors[0].find("has no GroupMovement"), std::string::npos) << "got " << errors[0];
    KillCountedEnemies();
    Frame();
    EXPECT_EQ(controller().currentWave, 1) << "no wave starts while the step fails";
}

}  // namespace
