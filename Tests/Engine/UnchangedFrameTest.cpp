/*
 * Checks that a frame is redrawn only where it differs from the one drawn last, and that the
 * outcome matches a full drawing. RenderChanged() returns the damaged region: empty when nothing
 * changed, whole when the entire target was drawn, otherwise a set of rectangles. The scene tests
 * compare pixels on the canvas, twice against a second renderer that draws everything. The later
 * tests work on DrawList and DamageRegion alone, comparing lists with DamageSince() and never
 * drawing them.
 */
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "Engine/Core/Quat.h"
#include "Engine/Render/Pipeline/DrawList.h"
#include "Tests/Engine/RenderFixture.h"

namespace {

using UnchangedFrameTest = RenderFixture;

TEST_F(UnchangedFrameTest, AFrameLikeTheOneDrawnLastIsNotDrawnAgain) {
    Sprite("Test/Red", {0, 0, 0});
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()).whole()) << "the first frame is drawn whole";
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()).empty());
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()).empty());
    EXPECT_EQ(At(0, 0), kRed) << "the target keeps the picture drawn last";
}

TEST_F(UnchangedFrameTest, MovingRecolouringOrSwappingAPictureDrawsAgain) {
    zk::SpriteRenderer& r = Sprite("Test/Red", {0, 0, 0});
    // The first frame has to be drawn before the changes, as each later call is compared with the
    // frame before it.
    ASSERT_FALSE(scene_.RenderChanged(engine_.world()).empty());
    r.transform().setPosition({3, 0, 0});
    EXPECT_FALSE(scene_.RenderChanged(engine_.world()).empty());
    EXPECT_EQ(At(3, 0), kRed);
    // The place the sprite left has to be repainted too, not just the place it moved to.
    EXPECT_EQ(At(0, 0), kBlack);
    r.color = {0, 0, 0, 0};
    EXPECT_FALSE(scene_.RenderChanged(engine_.world()).empty());
    EXPECT_EQ(At(3, 0), kBlack);
    r.color = {1, 1, 1, 1};
    r.sprite = "Test/Blue";
    EXPECT_FALSE(scene_.RenderChanged(engine_.world()).empty());
    EXPECT_EQ(At(3, 0), kBlue);
    r.gameObject().SetActive(false);
    EXPECT_FALSE(scene_.RenderChanged(engine_.world()).empty());
    EXPECT_EQ(At(3, 0), kBlack);
}

TEST_F(UnchangedFrameTest, ALostPictureIsDrawnAgainAfterInvalidate) {
    Sprite("Test/Red", {0, 0, 0});
    ASSERT_FALSE(scene_.RenderChanged(engine_.world()).empty());
    // The picture is wiped behind the scene's back. The sprites are the same as before, so without
    // Invalidate() the next call would find nothing to draw.
    SDL_SetRenderDrawColor(canvas_.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(canvas_.renderer());
    scene_.Invalidate();
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()).whole());
    EXPECT_EQ(At(0, 0), kRed);
}

TEST_F(UnchangedFrameTest, RenderAlwaysDrawsAndCountsAsTheFrameDrawnLast) {
    Sprite("Test/Red", {0, 0, 0});
    Draw();
    SDL_RenderClear(canvas_.renderer());
    Draw();
    EXPECT_EQ(At(0, 0), kRed);
    // Draw() also records its frame, so an unchanged scene leaves nothing to do here.
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()).empty());
}

TEST_F(UnchangedFrameTest, ATargetThatLosesItsPictureIsDrawnWholeWhenAnythingChanges) {
    zk::SpriteRenderer& r = Sprite("Test/Red", {0, 0, 0});
    ASSERT_FALSE(scene_.RenderChanged(engine_.world()).empty());
    r.transform().setPosition({1, 0, 0});
    // The fixture's target is not declared to keep its picture, so a partial drawing would leave
    // the rest undefined; one moved sprite therefore costs a whole frame.
    EXPECT_TRUE(scene_.RenderChanged(engine_.world()).whole());
}

// The first row in which two pictures of the fixture's size differ; -1 when none does.
int FirstDifferingRow(const SDL_Surface* a, const SDL_Surface* b) {
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        // Rows are compared as bytes, four per pixel, and each surface steps by its own pitch, so
        // padding at the end of a row is not compared. Both surfaces must be 32-bit and of the
        // same size.
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0) return y;
    }
    return -1;
}

// Frames drawn in part on a target that keeps its picture must match, pixel for pixel, the
// same frames drawn whole: moving, turning, overlapping, reordered, recoloured and vanishing
// sprites. The software renderer copies them, scaled and turned, in every damaged part.
TEST_F(UnchangedFrameTest, FramesDrawnInPartMatchTheSameFramesDrawnWhole) {
    scene_.SetTargetKeepsPicture(true);
    zk::SoftwareCanvas whole(kWidth, kHeight);
    zk::SceneRenderer reference(whole.renderer());
    zk::SpriteRenderer& red = Sprite("Test/Red", {-2, 0, 0});
    zk::SpriteRenderer& blue = Sprite("Test/Blue", {2, 0, 0});
    zk::SpriteRenderer& white = Sprite("Test/White", {0, 4, 0}, 1.0f);
    Sprite("Test/Magenta", {0, -6, 0}, 3.0f);
    // Still, behind the others, and striped, so that its parts drawn in separate damaged
    // rectangles must meet exactly.
    Sprite("Test/Stripes", {0, 0.5f, 0}, 5.3f).sortingOrder = -5;
    // Red and blue swap their order on every frame, and red reaches blue's place near the end: at
    // frame 11 its x is -2 + 0.37 * 11 = 2.07. White is half transparent on every third frame and
    // hidden on frames 1, 5 and 9, so it vanishes and comes back.
    const auto step = [&](int frame) {
        red.transform().setPosition({-2.0f + 0.37f * frame, 0.1f * frame, 0});
        red.transform().setRotation(zk::Quat::Euler({0, 0, 7.0f * frame}));
        blue.sortingOrder = frame % 2;
        red.sortingOrder = 1 - frame % 2;
        white.color = {1, 1, 1, frame % 3 == 0 ? 0.5f : 1.0f};
        white.gameObject().SetActive(frame % 4 != 1);
    };
    int partial = 0;
    for (int frame = 0; frame < 12; ++frame) {
        step(frame);
        const zk::DamageRegion damage = scene_.RenderChanged(engine_.world());
        // Counts frames that were neither skipped nor drawn whole. Without this count the
        // comparison would also pass if every frame were simply drawn whole.
        partial += !damage.empty() && !damage.whole();
        reference.Render(engine_.world());
        ASSERT_EQ(FirstDifferingRow(canvas_.surface(), whole.surface()), -1)
            << "frame " << frame << " differs from the whole drawing";
    }
    EXPECT_EQ(partial, 11) << "every frame after the first is drawn in part";
}

// Once the back of the scene has stood still long enough it is copied from a kept picture; the
// frames must still match the same frames drawn from nothing, also after the back changes.
TEST_F(UnchangedFrameTest, AStillBackCopiedFromAKeptPictureMatchesDrawingIt) {
    scene_.SetTargetKeepsPicture(true);
    zk::SpriteRenderer& magenta = Sprite("Test/Magenta", {0, -1, 0}, 6.0f);
    magenta.sortingOrder = -2;
    zk::SpriteRenderer& white = Sprite("Test/White", {1, 1, 0}, 3.0f);
    white.sortingOrder = -1;
    // Half transparent over magenta, so the kept picture must hold the blended colours exactly as
    // a direct drawing would produce them.
    white.color = {1, 1, 1, 0.5f};
    zk::SpriteRenderer& red = Sprite("Test/Red", {-4, 0, 0});
    // Leaves eight frames, from kSteadyFrames up to the one before the change, in which the kept
    // picture is in use.
    constexpr int kBackChanges = zk::Backdrop::kSteadyFrames + 8;
    for (int frame = 0; frame <= kBackChanges; ++frame) {
        // Red moves on every frame, so no frame is skipped and red itself never becomes part of
        // the still back.
        red.transform().setPosition({-4.0f + 0.31f * frame, 0.05f * frame, 0});
        if (frame == kBackChanges) white.color = {1, 1, 1, 0.75f};
        scene_.RenderChanged(engine_.world());
        // A new canvas and renderer for each frame, so the reference cannot use anything kept from
        // earlier frames.
        zk::SoftwareCanvas whole(kWidth, kHeight);
        zk::SceneRenderer fresh(whole.renderer());
        fresh.Render(engine_.world());
        ASSERT_EQ(FirstDifferingRow(canvas_.surface(), whole.surface()), -1)
            << "frame " << frame << " differs from the frame drawn from nothing";
        // The condition becomes 0 or 1 and is doubled below: two quads, magenta and white, are
        // held while the back is still. On the frame that changes white's alpha the count must
        // already be back at 0.
        const std::size_t expected = frame >= zk::Backdrop::kSteadyFrames && frame < kBackChanges;
        EXPECT_EQ(scene_.backdrop().heldQuads(), expected * 2) << "frame " << frame;
    }
}

// A unit square; it colours the pixel under it and one more on every side: 3 x 3 pixels.
std::array<SDL_Vertex, 4> Square(float x, Uint8 alpha = 255, float y = 5) {
    const SDL_Color c{255, 255, 255, alpha};
    return {{{{x, y}, c, {0, 0}},
             {{x + 1, y}, c, {1, 0}},
             {{x + 1, y + 1}, c, {1, 1}},
             {{x, y + 1}, c, {0, 1}}}};
}

// Made-up addresses that serve only to tell two textures apart. Lists that use them must never be
// drawn.
const auto kTexture = reinterpret_cast<SDL_Texture*>(0x1000);
const auto kOther = reinterpret_cast<SDL_Texture*>(0x2000);

zk::DrawList List(SDL_Texture* t, float x, Uint8 alpha, const SDL_Rect* clip, int width) {
    zk::DrawList l;
    l.Reset(width, 10);
    l.Clip(clip);
    l.Quad(t, Square(x, alpha));
    l.Clip(nullptr);
    return l;
}

TEST(DrawListTest, ListsLeaveNoDamageOnlyWhenEveryQuadIsTheSame) {
    // Both clips contain rows 4 to 6, all that a square at x 0 touches, so the pixels would be the
    // same under either. The changed clip must count as damage even so.
    const SDL_Rect clip{0, 4, 3, 4};
    const SDL_Rect otherClip{0, 4, 3, 5};
    const zk::DrawList base = List(kTexture, 0, 255, &clip, 10);
    EXPECT_TRUE(List(kTexture, 0, 255, &clip, 10).DamageSince(base).empty());
    struct Case {
        const char* what;
        zk::DrawList list;
    };
    const Case changed[] = {
        {"another texture", List(kOther, 0, 255, &clip, 10)},
        {"moved", List(kTexture, 0.5f, 255, &clip, 10)},
        {"another alpha", List(kTexture, 0, 254, &clip, 10)},
        {"another clip", List(kTexture, 0, 255, &otherClip, 10)},
        {"no clip", List(kTexture, 0, 255, nullptr, 10)},
    };
    for (const Case& c : changed) EXPECT_FALSE(c.list.DamageSince(base).empty()) << c.what;
    EXPECT_TRUE(List(kTexture, 0, 255, &clip, 11).DamageSince(base).whole()) << "a resized target";

    zk::DrawList one;
    one.Reset(10, 10);
    one.Quad(kTexture, Square(0));
    // Starts from a copy, so the two lists differ only in the repeated quad.
    zk::DrawList two = one;
    two.Quad(kTexture, Square(0));
    EXPECT_FALSE(two.DamageSince(one).empty()) << "a quad drawn twice blends twice";
}

// The damage of one list against another, as the rectangles' total area and bounds.
struct DamageSummary {
    long area = 0;
    SDL_Rect bounds{};
};

DamageSummary Summarise(const zk::DamageRegion& damage) {
    DamageSummary s;
    for (const SDL_Rect& r : damage.rects()) {
        // Areas are added up, so overlapping rectangles would count twice; the sums expected below
        // rely on the rectangles being separate.
        s.area += long(r.w) * r.h;
        SDL_UnionRect(&s.bounds, &r, &s.bounds);
        // The sum equals this rectangle's area only for the first one, so the bounds start from it
        // and not from the zero rectangle at the origin.
        if (s.area == long(r.w) * r.h) s.bounds = r;
    }
    return s;
}

zk::DrawList Row(std::initializer_list<float> xs, int width = 1000) {
    zk::DrawList l;
    l.Reset(width, 100);
    for (float x : xs) l.Quad(kTexture, Square(x));
    return l;
}

TEST(DrawListTest, DamageCoversOnlyWhatChanged) {
    const zk::DrawList before = Row({10, 100, 200});
    // The square at 200 moves from third to second place in the list but must not be damaged:
    // quads are matched by more than their position. The lost one covers 3 x 3 = 9 pixels from
    // column 99.
    const DamageSummary removed = Summarise(Row({10, 200}).DamageSince(before));
    EXPECT_EQ(removed.area, 9) << "a quad gone from the middle damages only its own pixels";
    EXPECT_EQ(removed.bounds.x, 99);

    const DamageSummary moved = Summarise(Row({10, 100, 300}).DamageSince(before));
    // Nine pixels around x 200 and nine around x 300.
    EXPECT_EQ(moved.area, 18) << "a moved quad damages where it was and where it is";

    const DamageSummary added = Summarise(Row({10, 100, 200, 500}).DamageSince(before));
    EXPECT_EQ(added.area, 9);
    EXPECT_EQ(added.bounds.x, 499);

    // Drawn in another order, overlapping quads change the pixels where they meet.
    const zk::DrawList overlapping = Row({10, 10.5f});
    zk::DrawList swapped;
    swapped.Reset(1000, 100);
    swapped.Quad(kTexture, Square(10.5f));
    swapped.Quad(kTexture, Square(10));
    EXPECT_FALSE(swapped.DamageSince(overlapping).empty());
}

TEST(DrawListTest, DamageOverMostOfTheTargetIsTheWholeTarget) {
    zk::DrawList spread;
    spread.Reset(100, 100);
    for (int i = 0; i < 40; ++i) {
        // Ten columns and four rows, 10 pixels apart. At 9 pixels each, the forty squares touch
        // 360 of the 10000 pixels, far from most of the target.
        spread.Quad(kTexture, Square(float(i % 10 * 10 + 1), 255, float(i / 10 * 10 + 1)));
    }
    zk::DrawList none;
    none.Reset(100, 100);
    const zk::DamageRegion merged = spread.DamageSince(none);
    EXPECT_FALSE(merged.whole());
    EXPECT_EQ(merged.rects().size(), 24u) << "forty separate rectangles, the closest merged";
    for (int i = 0; i < 40; ++i) {
        // The pixel each square lies on. Merging may enlarge the damage but must not lose any of
        // it.
        const SDL_Point centre{i % 10 * 10 + 1, i / 10 * 10 + 1};
        EXPECT_TRUE(std::any_of(merged.rects().begin(), merged.rects().end(),
                                [&](const SDL_Rect& r) { return SDL_PointInRect(&centre, &r); }))
            << "square " << i << " is still covered";
    }

    zk::DrawList big;
    big.Reset(100, 100);
    big.Quad(nullptr,
             {{{{0, 0}, {}, {}}, {{90, 0}, {}, {}}, {{90, 90}, {}, {}}, {{0, 90}, {}, {}}}});
    // The quad covers 90 x 90 = 8100 of 10000 pixels.
    EXPECT_TRUE(big.DamageSince(none).whole()) << "most of the target";
}

TEST(DamageRegionTest, TouchingRectanglesMergeAndTheOutsideIsLeftOut) {
    zk::DamageRegion region(100, 100);
    region.Add({-10, -10, 15, 15});
    ASSERT_EQ(region.rects().size(), 1u);
    EXPECT_EQ(region.rects()[0].w, 5) << "clipped to the target";
    region.Add({50, 50, 5, 5});
    region.Add({60, 50, 5, 5});
    EXPECT_EQ(region.rects().size(), 3u);
    // Spans x 54 to 61, so it overlaps the rectangle ending at 55 and the one starting at 60. The
    // union runs from 50 to 65, hence the width of 15.
    region.Add({54, 50, 7, 5});
    ASSERT_EQ(region.rects().size(), 2u) << "a rectangle joining two merges all three";
    EXPECT_EQ(region.rects()[1].x, 50);
    EXPECT_EQ(region.rects()[1].w, 15);
    // Lies wholly outside the target, so it adds no rectangle.
    region.Add({200, 200, 5, 5});
    EXPECT_EQ(region.rects().size(), 2u);
    EXPECT_FALSE(region.whole());
}

}  // namespace
