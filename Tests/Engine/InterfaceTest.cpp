/*
 * Drives a small interface through whole engine frames and checks where rectangles land, which
 * object a touch reaches and how a list scrolls. A test queues pointer or wheel input through
 * zk::Input, runs a frame so that the event system acts on it, then reads the button, the scroll
 * rect or the click counter. The expected numbers rely on screen coordinates that start at the
 * bottom-left with y growing upwards. The last test covers the listeners of zk::UIEvent with no
 * engine.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Loop/Engine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRect.h"

namespace {

// A 1080 x 1920 screen with a canvas of the same design size (one design pixel per pixel),
// an event system, and a vertical list: a 600 x 1000 viewport at the bottom-left corner
// holding 3000 pixels of content with one button at its top.
class InterfaceTest : public ::testing::Test {
protected:
    // The tests' numbers come from this tree. The content's top edge is pinned to the viewport's,
    // so it spans y 1000 - 3000 = -2000 to 1000; the button hangs centred from that edge and
    // covers x 100 to 500 and y 800 to 1000.
    InterfaceTest() {
        canvas_.AddComponent<zk::Canvas>();
        events_.AddComponent<zk::EventSystem>();
        zk::GameObject& list = Child(canvas_, "List", {0, 0}, {0, 0}, {0, 0}, {600, 1000});
        list.AddComponent<zk::Image>();
        scroll_ = &list.AddComponent<zk::ScrollRect>();
        zk::GameObject& content = Child(list, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 3000});
        scroll_->content = content.GetComponent<zk::UIRect>();
        zk::GameObject& item = Child(content, "Item", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {400, 200});
        item.AddComponent<zk::Image>();
        button_ = &item.AddComponent<zk::Button>();
        button_->onClick.AddListener([this] { ++clicks_; });
        Frame();
    }

    // The new rectangle is the span between the anchors plus the size: with both anchors at one
    // point the size is the whole of it, and with anchors apart a 0 means as large as the span.
    zk::GameObject& Child(zk::GameObject& parent, const char* name, zk::Vec3 anchorMin,
                          zk::Vec3 anchorMax, zk::Vec3 pivot, zk::Vec3 size) {
        zk::GameObject& o = engine_.world().CreateObject(name, &parent.transform());
        auto& rect = o.AddComponent<zk::UIRect>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = pivot;
        rect.sizeDelta = size;
        return o;
    }

    void Frame() { engine_.Frame(1.0f / 60.0f); }
    void Tap(zk::Vec2 at) {
        zk::Input::PointerDown(0, at);
        Frame();
        zk::Input::PointerUp(0, at);
        Frame();
    }
    // Drags by `dy` in `frames` steps, one per frame, and lets go.
    void Drag(zk::Vec2 from, float dy, int frames) {
        zk::Input::PointerDown(0, from);
        Frame();
        // The steps are equal and the last lands on the full distance: 500 in 10 frames is 50 a
        // frame. The release repeats that point, so it adds no movement.
        for (int i = 1; i <= frames; ++i) {
            zk::Input::PointerMove(0, {from.x, from.y + dy * i / frames});
            Frame();
        }
        zk::Input::PointerUp(0, {from.x, from.y + dy});
        Frame();
    }
    zk::UIBox ItemBox() const { return button_->GetComponent<zk::UIRect>()->screenRect(); }

    zk::Engine engine_;
    // These two initializers create objects in the engine's world, so engine_ has to stay declared
    // above them: members are initialized in order of declaration.
    zk::GameObject& canvas_ = engine_.world().CreateObject("Canvas");
    zk::GameObject& events_ = engine_.world().CreateObject("EventSystem");
    zk::ScrollRect* scroll_ = nullptr;
    zk::Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(InterfaceTest, LayoutPlacesRectanglesByAnchorsPivotAndSize) {
    const zk::UIBox list = scroll_->GetComponent<zk::UIRect>()->screenRect();
    EXPECT_EQ(list.x, 0);
    EXPECT_EQ(list.y, 0);
    EXPECT_EQ(list.width, 600);
    EXPECT_EQ(list.height, 1000);
    const zk::UIBox content = scroll_->content->screenRect();
    EXPECT_EQ(content.y, -2000) << "the content's top sits at the viewport's top";
    EXPECT_EQ(content.width, 600) << "stretched across the viewport";
    const zk::UIBox item = ItemBox();
    EXPECT_EQ(item.x, 100);
    EXPECT_EQ(item.y, 800);
    EXPECT_EQ(item.width, 400);
}

// The canvas is the play area on a screen of any shape: its layout keeps its size against the
// design screen and stays whole; only a backdrop that fills the screen reaches beyond it.
TEST_F(InterfaceTest, TheCanvasIsThePlayAreaOnAScreenOfAnyShape) {
    const zk::Canvas& canvas = *canvas_.GetComponent<zk::Canvas>();
    zk::GameObject& backdrop = Child(canvas_, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    backdrop.GetComponent<zk::UIRect>()->fillScreen = true;
    // The scale is the smaller of width / 1080 and height / 1920, and x and y are half of what the
    // scaled design leaves over. At 1920 x 1080 the scale is 0.5625, the play area is 607.5 wide,
    // and (1920 - 607.5) / 2 = 656.25.
    const struct {
        int width, height;
        float scale, x, y;
    } cases[] = {{540, 960, 0.5f, 0, 0},             // 9:16, smaller
                 {1920, 1080, 0.5625f, 656.25f, 0},  // 16:9: bands of world at the sides
                 {1080, 2520, 1.0f, 0, 300}};        // 9:21: above and below
    for (const auto& c : cases) {
        zk::Screen::SetSize(c.width, c.height);
        EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale) << c.width;
        EXPECT_FLOAT_EQ(canvas.designSize().x, 1080) << c.width;
        EXPECT_FLOAT_EQ(canvas.designSize().y, 1920) << c.width;
        const zk::UIBox list = scroll_->GetComponent<zk::UIRect>()->screenRect();
        EXPECT_FLOAT_EQ(list.x, c.x) << "anchored to the play area's bottom-left, " << c.width;
        EXPECT_FLOAT_EQ(list.y, c.y) << c.width;
        EXPECT_FLOAT_EQ(list.width, 600 * c.scale) << c.width;
        const zk::UIBox whole = backdrop.GetComponent<zk::UIRect>()->screenRect();
        EXPECT_NEAR(whole.x, 0, 1e-3f) << c.width;
        EXPECT_NEAR(whole.y, 0, 1e-3f) << c.width;
        EXPECT_NEAR(whole.width, c.width, 1e-3f) << c.width;
        EXPECT_NEAR(whole.height, c.height, 1e-3f) << c.width;
    }
}

TEST_F(InterfaceTest, TapOnAButtonCallsEachListenerOnce) {
    int second = 0;
    button_->onClick.AddListener([&] { ++second; });
    Tap({300, 900});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(second, 1);
    Tap({300, 700});
    EXPECT_EQ(clicks_, 1) << "below the button";
    button_->onClick.RemoveAllListeners();
    Tap({300, 900});
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(button_->onClick.listenerCount(), 0);
}

// A button's touch area reaches touchReach design pixels beyond it (here one design pixel is a
// screen pixel); of two buttons within reach, the nearer takes the touch.
TEST_F(InterfaceTest, ATouchWithinReachOfAButtonClicksTheNearest) {
    auto& events = *events_.GetComponent<zk::EventSystem>();
    events.touchReach = 30;
    zk::GameObject& content = scroll_->content->gameObject();
    zk::GameObject& other = Child(content, "Other", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {400, 200});
    other.GetComponent<zk::UIRect>()->anchoredPosition = {0, -240, 0};  // y 560 .. 760
    other.AddComponent<zk::Image>();
    int others = 0;
    other.AddComponent<zk::Button>().onClick.AddListener([&] { ++others; });
    // The gap between the buttons is y 760 to 800, and with a reach of 30 both claim y 770 to 790.
    // The first two points lie at the ends of that overlap, so distance decides.
    const struct {
        zk::Vec2 at;
        int clicks, others;
    } cases[] = {
        {{300, 790}, 1, 0},  // 10 below the first button, 30 above the other
        {{300, 770}, 0, 1},  // 30 below the first, 10 above the other
        {{530, 900}, 1, 0},  // 30 right of the first
        {{540, 900}, 0, 0},  // beyond the reach
    };
    for (const auto& c : cases) {
        clicks_ = 0;
        Tap(c.at);
        EXPECT_EQ(clicks_, c.clicks) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(others, c.others) << c.at.x << ", " << c.at.y;
        others = 0;
    }
}

TEST_F(InterfaceTest, PressShowsOnTheButtonAndReleasingElsewhereDoesNotClick) {
    zk::Input::PointerDown(0, {300, 900});
    Frame();
    EXPECT_TRUE(button_->pressed());
    // The release arrives away from the button with no move before it, so its own position has to
    // decide.
    zk::Input::PointerUp(0, {900, 1800});
    Frame();
    EXPECT_FALSE(button_->pressed());
    EXPECT_EQ(clicks_, 0);
}

// Three taps, each blocked by one thing: the component disabled, its object inactive, the button
// not interactable. Each block on the event system is lifted before the next tap, and the one
// check at the end fails if any tap got through.
TEST_F(InterfaceTest, WithoutAnEnabledEventSystemTouchesAreIgnored) {
    events_.GetComponent<zk::EventSystem>()->setEnabled(false);
    Tap({300, 900});
    events_.GetComponent<zk::EventSystem>()->setEnabled(true);
    events_.SetActive(false);
    Tap({300, 900});
    button_->interactable = false;
    events_.SetActive(true);
    Tap({300, 900});
    EXPECT_EQ(clicks_, 0);
}

TEST_F(InterfaceTest, DraggingScrollsTheContentAndDoesNotClick) {
    // Without inertia the content stays where the finger leaves it, so the result is exact: 500 of
    // 2000 pixels of travel takes the position from 1 to 0.75.
    scroll_->inertia = false;
    EXPECT_FLOAT_EQ(scroll_->normalizedPosition(), 1.0f);
    Drag({300, 900}, 500, 10);
    EXPECT_EQ(clicks_, 0);
    EXPECT_NEAR(scroll_->content->screenRect().y, -1500, 0.5f);
    EXPECT_NEAR(scroll_->normalizedPosition(), 0.75f, 1e-4f);
    // Unchecked, the content's bottom would end at y -1500 + 5000 = 3500; it may rise no higher
    // than the viewport's, at y 0.
    Drag({300, 500}, 5000, 10);
    EXPECT_FLOAT_EQ(scroll_->normalizedPosition(), 0.0f) << "kept inside the viewport";
}

TEST_F(InterfaceTest, ReleasedWithSpeedTheContentFliesOnAndSlowsDown) {
    Drag({300, 100}, 300, 3);
    const float released = scroll_->normalizedPosition();
    const float speed = scroll_->velocity();
    EXPECT_GT(speed, 1000.0f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_LT(scroll_->normalizedPosition(), released);
    EXPECT_LT(scroll_->velocity(), speed * 0.95f);
    EXPECT_GT(scroll_->velocity(), 0.0f);
    // Shortening the content cuts the travel to 1100 - 1000 = 100 pixels, less than the drag alone
    // covered, so the flight meets the end instead of fading out.
    scroll_->content->sizeDelta.y = 1100;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(scroll_->velocity(), 0.0f) << "stopped at the end";
}

// Travel is 2000 pixels: a notch of 160 is 0.08 of it.
TEST_F(InterfaceTest, TheWheelOverTheListScrollsItANotchAtATime) {
    const auto wheel = [this](zk::Vec2 at, float notches) {
        zk::Input::Scroll(at, notches);
        Frame();
        return scroll_->normalizedPosition();
    };
    EXPECT_NEAR(wheel({300, 500}, -2), 0.84f, 1e-4f) << "towards the user: further down";
    EXPECT_NEAR(wheel({300, 500}, 1), 0.92f, 1e-4f);
    EXPECT_NEAR(wheel({900, 500}, -5), 0.92f, 1e-4f) << "beside the list nothing moves";
    EXPECT_NEAR(wheel({300, 500}, 0), 0.92f, 1e-4f);
    EXPECT_FLOAT_EQ(wheel({300, 500}, 50), 1.0f) << "kept inside the viewport";
    EXPECT_EQ(clicks_, 0);
}

TEST_F(InterfaceTest, NormalizedPositionMovesTheContent) {
    struct Case {
        float set;
        float contentBottom;
    };
    // The content's bottom is -2000 times the position, held to 0..1: 0.5 gives -1000, 2 counts as
    // 1 and -1 as 0.
    for (const Case c :
         {Case{0, 0}, Case{1, -2000}, Case{0.5f, -1000}, Case{2, -2000}, Case{-1, 0}}) {
        scroll_->setNormalizedPosition(c.set);
        EXPECT_NEAR(scroll_->content->screenRect().y, c.contentBottom, 0.01f) << c.set;
    }
}

TEST_F(InterfaceTest, ContentOutsideTheViewportCatchesNoTouch) {
    scroll_->setNormalizedPosition(0);  // the button is now 2000 pixels above its place
    // The button now spans y 2800 to 3000, so this point is inside it but outside the viewport's 0
    // to 1000.
    EXPECT_EQ(zk::EventSystem::Raycast({300, 2900}), nullptr);
    EXPECT_EQ(zk::EventSystem::Raycast({300, 900}), &scroll_->gameObject());
    EXPECT_EQ(zk::EventSystem::Raycast({900, 900}), nullptr);
}

// The first Invoke must not reach the listener added during it, or the count would be 11 at once;
// the second runs that one alone, 1 + 10 = 11. The running listener still uses its captures after
// RemoveAllListeners, so Invoke has to keep it alive until it returns.
TEST(UIEventTest, ListenersChangedDuringACallWaitForTheNext) {
    zk::UIEvent event;
    int calls = 0;
    event.AddListener([&] {
        ++calls;
        event.RemoveAllListeners();
        event.AddListener([&] { calls += 10; });
    });
    event.Invoke();
    EXPECT_EQ(calls, 1);
    event.Invoke();
    EXPECT_EQ(calls, 11);
}

}  // namespace
