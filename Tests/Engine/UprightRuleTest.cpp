/*
 * Checks with a table of screens that turning is asked for just on a touch screen that is wider
 * than high and would show the play area clearly larger upright.
 */
#include <gtest/gtest.h>

#include "Engine/Platform/UprightRule.h"

namespace {

constexpr double kPortrait = 9.0 / 16.0;

TEST(UprightRuleTest, OnlyATouchScreenHeldSidewaysTooSmallForThePlayAreaAsksToTurn) {
    struct Case {
        const char* what;
        bool touch;
        double width;
        double height;
        bool asks;
    };
    // The percentages compare the play area sideways with upright: in 640 x 360 it is 360 * 9 / 16
    // = 202.5 wide, upright 360, so 56 %. A ratio of 75 % asks and 82 % does not, so the limit
    // lies between them.
    const Case cases[] = {
        {"phone upright", true, 360, 640, false},
        {"phone sideways (56 % of its upright size)", true, 640, 360, true},
        {"tall phone sideways", true, 915, 412, true},
        {"4:3 tablet sideways (75 %)", true, 1024, 768, true},
        {"screen of 1000 x 820 sideways (82 %)", true, 1000, 820, false},
        {"near-square foldable sideways (90 %)", true, 1000, 900, false},
        {"square screen", true, 800, 800, false},
        {"wide desktop window without touch", false, 1920, 1080, false},
        {"no size yet", true, 0, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zk::UprightRule::AsksToTurn(c.touch, c.width, c.height, kPortrait), c.asks)
            << c.what;
    }
}

}  // namespace
