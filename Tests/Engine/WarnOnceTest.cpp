#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/WarnOnce.h"

namespace {

// A run warns about a text once; code outside any run, which draws no frames, every time.
TEST(WarnOnceTest, ARunWarnsOnceAndCodeOutsideRunsEveryTime) {
    const zk::LogCapture log;
    const auto warnings = [&] { return log.count(zk::LogLevel::Info, "warning: no such picture"); };
    zk::WarnOnce("no such picture");
    zk::WarnOnce("no such picture");
    EXPECT_EQ(warnings(), 2) << "outside a run";
    {
        const zk::RunState run;
        zk::WarnOnce("no such picture");
        zk::WarnOnce("no such picture");
    }
    EXPECT_EQ(warnings(), 3) << "once in the run";
}

}  // namespace
