#include <gtest/gtest.h>

#include <cstdint>

#include "Engine/Platform/FramePacer.h"

namespace {

// A clock of 1000 ticks a second and frames of 50/3 ms: waits rounded down to whole ticks,
// as SDL_Delay rounds them to whole milliseconds, must still give 60 frames in a second.
TEST(FramePacerTest, RoundedWaitsKeepTheRate) {
    zk::FramePacer pacer(50);
    std::uint64_t now = 0;
    int frames = 0;
    while (now < 3000) {
        now += 4;  // the frame's own work
        now += pacer.WaitAfter(now);
        ++frames;
    }
    EXPECT_EQ(frames, 60) << "expected 60 frames of 50 ticks in 3000 ticks, got " << frames;
}

TEST(FramePacerTest, ALateFrameStartsTheNextAtOnceAndANewCount) {
    zk::FramePacer pacer(16);
    EXPECT_EQ(pacer.WaitAfter(100), 16u) << "the first frame waits a whole period";
    EXPECT_EQ(pacer.WaitAfter(140), 0u) << "due at 132, ended at 140";
    EXPECT_EQ(pacer.WaitAfter(150), 6u) << "counted from 140, not from 132";
    EXPECT_EQ(pacer.WaitAfter(300), 0u) << "several periods late";
    EXPECT_EQ(pacer.WaitAfter(301), 15u) << "no hurrying to make up the missed frames";
    EXPECT_EQ(pacer.WaitAfter(10), 16u) << "a clock that went back starts a new count";
}

}  // namespace
