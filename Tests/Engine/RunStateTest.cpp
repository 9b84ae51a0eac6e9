/*
 * Checks that a RunState becomes the current one while it lives, hands back to the one before it
 * when it ends, and owns one part per type, made on first request.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/RunState.h"

namespace {

// Outlives the runs, so a test that reads it must clear it first.
std::vector<std::string> gGone;

struct Counter {
    int value = 0;
};

// Each letter makes a separate type and so a separate part; its destructor notes the letter.
template <char Name>
struct Noting {
    ~Noting() { gGone.emplace_back(1, Name); }
};

TEST(RunStateTest, EachRunHasItsOwnPartsAndTheOneItStoodInForComesBack) {
    const zk::RunState outer;
    zk::RunState::Current().part<Counter>().value = 5;
    {
        const zk::RunState inner;
        EXPECT_EQ(&zk::RunState::Current(), &inner);
        EXPECT_EQ(zk::RunState::Current().part<Counter>().value, 0);
        zk::RunState::Current().part<Counter>().value = 9;
    }
    EXPECT_EQ(&zk::RunState::Current(), &outer);
    EXPECT_EQ(zk::RunState::Current().part<Counter>().value, 5);
}

TEST(RunStateTest, PartsGoWithTheRunTheLastMadeFirst) {
    gGone.clear();
    {
        zk::RunState run;
        run.part<Noting<'b'>>();
        run.part<Noting<'a'>>();
        run.part<Noting<'c'>>();
        // Asking for 'b' again makes no second part and does not change its place: made b, a, c,
        // they go c, a, b.
        run.part<Noting<'b'>>();
        EXPECT_TRUE(gGone.empty());
    }
    EXPECT_EQ(gGone, (std::vector<std::string>{"c", "a", "b"}));
}

TEST(RunStateTest, WithoutARunTheStaticCallsRefuse) {
    // Holds only while no run is alive in the process.
    ASSERT_EQ(zk::RunState::CurrentOrNull(), nullptr);
    EXPECT_THROW(zk::RunState::Current(), std::logic_error);
}

}  // namespace
