#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Core/RunState.h"
#include "Engine/Input/Input.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    // Vec2 has no comparison of its own; a pair prints well when it differs.
    static std::pair<float, float> At(zk::Vec2 v) { return {v.x, v.y}; }
    static zk::Touch Only() {
        EXPECT_EQ(zk::Input::touchCount(), 1);
        return zk::Input::GetTouch(0);
    }

    const zk::RunState run_;
};

// The mouse is touch 0 and a touch screen's fingers are 1 and up: each of them is the button
// press, and the pointer follows whichever acted.
TEST_F(InputTest, APressOfAnyFingerIsTheButtonPressAndMovesThePointer) {
    for (const int finger : {0, 1, 4}) {
        const std::string what = "finger " + std::to_string(finger);
        const zk::Vec2 at{100.0f + finger, 300};
        zk::Input::PointerDown(finger, at);
        zk::Input::BeginFrame();
        EXPECT_EQ(Only().fingerId, finger) << what;
        EXPECT_EQ(Only().phase, zk::TouchPhase::Began) << what;
        EXPECT_TRUE(zk::Input::GetMouseButtonDown(0)) << what;
        EXPECT_FALSE(zk::Input::GetMouseButtonDown(1)) << what;
        EXPECT_TRUE(zk::Input::GetMouseButton(0)) << what;
        EXPECT_EQ(At(zk::Input::mousePosition()), At(at)) << what;

        const zk::Vec2 moved{200, 400.0f + finger};
        zk::Input::PointerMove(finger, moved);
        zk::Input::BeginFrame();
        EXPECT_FALSE(zk::Input::GetMouseButtonDown(0)) << what << ": held, not pressed again";
        EXPECT_TRUE(zk::Input::GetMouseButton(0)) << what;
        EXPECT_EQ(At(zk::Input::mousePosition()), At(moved)) << what;

        zk::Input::PointerUp(finger, moved);
        zk::Input::BeginFrame();
        EXPECT_EQ(Only().phase, zk::TouchPhase::Ended) << what;
        EXPECT_FALSE(zk::Input::GetMouseButton(0)) << what;
        zk::Input::BeginFrame();
        EXPECT_EQ(zk::Input::touchCount(), 0) << what;
    }
}

TEST_F(InputTest, TwoFingersAtOnceAreTwoTouchesEachWhereItIs) {
    zk::Input::PointerDown(1, {100, 200});
    zk::Input::PointerDown(2, {700, 1500});
    zk::Input::BeginFrame();
    ASSERT_EQ(zk::Input::touchCount(), 2);
    EXPECT_EQ(zk::Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(At(zk::Input::GetTouch(0).position), At({100, 200}));
    EXPECT_EQ(zk::Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(At(zk::Input::GetTouch(1).position), At({700, 1500}));
    EXPECT_TRUE(zk::Input::GetMouseButtonDown(0));

    zk::Input::PointerUp(1, {100, 200});
    zk::Input::PointerMove(2, {650, 1400});
    zk::Input::BeginFrame();
    ASSERT_EQ(zk::Input::touchCount(), 2);
    EXPECT_EQ(zk::Input::GetTouch(0).phase, zk::TouchPhase::Ended);
    EXPECT_EQ(zk::Input::GetTouch(1).phase, zk::TouchPhase::Moved);
    EXPECT_TRUE(zk::Input::GetMouseButton(0)) << "finger 2 is still down";
    EXPECT_EQ(At(zk::Input::mousePosition()), At({650, 1400})) << "the finger that began last";
    EXPECT_FALSE(zk::Input::GetMouseButtonDown(0));
    EXPECT_THROW(zk::Input::GetTouch(2), std::out_of_range);
}

// A finger's release held over from a quick tap ends its touch in the frame in which the same
// finger taps again: both touches show, the new one beginning beside the old one ending.
TEST_F(InputTest, ATapInTheFrameOfTheLastTapsReleaseBeginsANewTouch) {
    const auto phases = [] {
        std::string seen;
        for (int i = 0; i < zk::Input::touchCount(); ++i)
            seen += zk::Input::GetTouch(i).phase == zk::TouchPhase::Began ? 'B' : 'E';
        return seen;
    };
    zk::Input::PointerDown(1, {10, 10});
    zk::Input::PointerUp(1, {10, 10});
    zk::Input::BeginFrame();
    EXPECT_EQ(phases(), "B");
    zk::Input::PointerDown(1, {20, 20});
    zk::Input::PointerUp(1, {20, 20});
    zk::Input::BeginFrame();
    EXPECT_EQ(phases(), "EB");
    EXPECT_TRUE(zk::Input::GetMouseButtonDown(0));
    EXPECT_EQ(At(zk::Input::mousePosition()), At({20, 20}));
    zk::Input::BeginFrame();
    EXPECT_EQ(phases(), "E");
    zk::Input::BeginFrame();
    EXPECT_EQ(phases(), "");
}

}  // namespace
