/*
 * Checks that a frame is drawn again only when its list of draw calls differs from the one drawn
 * last. RenderChanged() tells whether it drew, and the list it drew becomes the one the next call
 * compares with, so the order of calls in a test matters. The list's own comparison is then tested
 * without a renderer.
 */
#include <SDL.h>

#include <array>

#include "Engine/Render/DrawList.h"
#include "RenderFixture.h"

namespace {

using UnchangedFrameTest = RenderFixture;

TEST_F(UnchangedFrameTest, AFrameLikeTheOneDrawnLastIsNotDrawnAgain) {
    Sprite("Test/Red", {0, 0, 0});
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()));
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_FALSE(scene_.RenderChanged(engine_.world()));
    EXPECT_FALSE(scene_.RenderChanged(engine_.world()));
    EXPECT_EQ(At(0, 0), kRed) << "the target keeps the picture drawn last";
}

TEST_F(UnchangedFrameTest, MovingRecolouringOrSwappingAPictureDrawsAgain) {
    // Each change below is followed by a RenderChanged(), which both proves the redraw and sets
    // the new frame to compare with.
    zk::SpriteRenderer& r = Sprite("Test/Red", {0, 0, 0});
    ASSERT_TRUE(scene_.RenderChanged(engine_.world()));
    r.transform().setPosition({3, 0, 0});
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()));
    EXPECT_EQ(At(3, 0), kRed);
    EXPECT_EQ(At(0, 0), kBlack);
    // With zero alpha the sprite adds nothing, so the black background shows; the call still
    // differs in its vertex colour.
    r.color = {0, 0, 0, 0};
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()));
    EXPECT_EQ(At(3, 0), kBlack);
    r.color = {1, 1, 1, 1};
    r.sprite = "Test/Blue";
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()));
    EXPECT_EQ(At(3, 0), kBlue);
    r.gameObject().SetActive(false);
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()));
    EXPECT_EQ(At(3, 0), kBlack);
}

TEST_F(UnchangedFrameTest, ALostPictureIsDrawnAgainAfterInvalidate) {
    Sprite("Test/Red", {0, 0, 0});
    ASSERT_TRUE(scene_.RenderChanged(engine_.world()));
    // The target is wiped behind the scene's back. The draw calls stay the same, so without
    // Invalidate() the next frame would be skipped and the picture would stay black.
    SDL_SetRenderDrawColor(canvas_.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(canvas_.renderer());
    scene_.Invalidate();
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()));
    EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(UnchangedFrameTest, RenderAlwaysDrawsAndCountsAsTheFrameDrawnLast) {
    Sprite("Test/Red", {0, 0, 0});
    Draw();
    SDL_RenderClear(canvas_.renderer());
    Draw();
    EXPECT_EQ(At(0, 0), kRed);
    // Draw() has recorded its list as well, so an unchanged world needs no further drawing.
    EXPECT_FALSE(scene_.RenderChanged(engine_.world()));
}

std::array<SDL_Vertex, 4> Square(float x, Uint8 alpha = 255) {
    const SDL_Color c{255, 255, 255, alpha};
    return {{{{x, 0}, c, {0, 0}},
             {{x + 1, 0}, c, {1, 0}},
             {{x + 1, 1}, c, {1, 1}},
             {{x, 1}, c, {0, 1}}}};
}

TEST(DrawListTest, ListsAreTheSameWhenEveryCallIs) {
    // Invented addresses are enough because the list stores and compares the pointers and does not
    // look behind them.
    const auto texture = reinterpret_cast<SDL_Texture*>(0x1000);
    const auto other = reinterpret_cast<SDL_Texture*>(0x2000);
    const SDL_Rect clip{1, 2, 3, 4};
    // Builds a list from five values, so that each comparison below can change one of them and
    // leave the rest alone.
    const auto list = [&](SDL_Texture* t, float x, Uint8 alpha, const SDL_Rect* rect, int w) {
        zk::DrawList l;
        l.Reset(w, 10);
        l.Clip(rect);
        l.Quad(t, Square(x, alpha));
        l.Clip(nullptr);
        return l;
    };
    const SDL_Rect otherClip{1, 2, 3, 5};
    EXPECT_EQ(list(texture, 0, 255, &clip, 10), list(texture, 0, 255, &clip, 10));
    EXPECT_FALSE(list(texture, 0, 255, &clip, 10) == list(other, 0, 255, &clip, 10));
    EXPECT_FALSE(list(texture, 0, 255, &clip, 10) == list(texture, 0.5f, 255, &clip, 10));
    // One step of alpha, the smallest possible difference, must already count.
    EXPECT_FALSE(list(texture, 0, 255, &clip, 10) == list(texture, 0, 254, &clip, 10));
    EXPECT_FALSE(list(texture, 0, 255, &clip, 10) == list(texture, 0, 255, &otherClip, 10));
    EXPECT_FALSE(list(texture, 0, 255, &clip, 10) == list(texture, 0, 255, nullptr, 10));
    EXPECT_FALSE(list(texture, 0, 255, &clip, 10) == list(texture, 0, 255, &clip, 11))
        << "a resized target";

    zk::DrawList one;
    one.Reset(10, 10);
    one.Quad(texture, Square(0));
    // The copy starts equal and gains one more identical quad, so the number of calls has to be
    // compared too.
    zk::DrawList two = one;
    two.Quad(texture, Square(0));
    EXPECT_FALSE(one == two) << "a quad drawn twice blends twice";
}

}  // namespace
