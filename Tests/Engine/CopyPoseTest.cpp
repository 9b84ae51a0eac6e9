/*
 * Checks how the four corners of a textured quad become one turned, possibly mirrored rectangle
 * copy, and when no such copy exists. SpriteQuad builds the quads with a real QuadPainter from a
 * rotation, a scale and a switch that mirrors the picture; CopyPoseOf then gives either a box, an
 * angle and a flip, or nothing. One test compares these poses field by field, the other passes
 * quads that a single copy cannot reproduce.
 */
#include <cmath>
#include <optional>

#include "Engine/Core/Quat.h"
#include "Engine/Render/Pipeline/DrawList.h"
#include "Engine/Render/Pipeline/QuadPainter.h"
#include "Engine/Render/Software/CopyPose.h"
#include "Tests/Engine/RenderFixture.h"

namespace {

using CopyPoseTest = RenderFixture;

constexpr Uint8 kOpaque = 255;
// The fixture's target.
constexpr int kTargetWidth = 1080;
constexpr int kTargetHeight = 1920;

// The quad a 2 x 2 unit sprite at the origin draws (200 pixels about the target's middle).
zk::QuadCorners SpriteQuad(zk::Quat rotation, zk::Vec3 scale = {1, 1, 1}, bool flipX = false) {
    // The painter needs a list, but only its corner calculation is used. A unit is 100 pixels on
    // this target, so -1 to 1 about the middle (540, 960) spans 440 to 640 across and 860 to 1060
    // down.
    zk::DrawList list;
    list.Reset(kTargetWidth, kTargetHeight);
    zk::QuadPainter quads(list, kTargetWidth, kTargetHeight);
    SDL_FPoint corners[4];
    quads.Corners({0, 0, 0}, rotation, scale, {-1, -1, 1, 1}, corners);
    // Swapping u between the left and right corners mirrors the picture without moving the quad:
    // flipped, corner 0 samples u = 1 and corner 1 samples u = 0.
    const float u0 = flipX ? 1.0f : 0.0f;
    const SDL_Color c{255, 255, 255, kOpaque};
    return {{{corners[0], c, {u0, 0}},
             {corners[1], c, {1 - u0, 0}},
             {corners[2], c, {1 - u0, 1}},
             {corners[3], c, {u0, 1}}}};
}

// Turns are compared modulo a whole turn: -180 and 180 are the same.
double TurnDifference(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

// The expected box is the rectangle before its turn, about the same centre, so turning by 30
// degrees leaves it at 440, 860, 200, 200. An upside-down scale is expected as a half turn plus a
// horizontal flip, which together mirror top to bottom.
TEST_F(CopyPoseTest, RectanglesInTheTargetsPlaneAreCopies) {
    struct Case {
        const char* what;
        zk::QuadCorners quad;
        SDL_Rect box;
        double angle;
        SDL_RendererFlip flip;
    };
    // Swinging 60 degrees narrows the width to 200 * cos 60 = 100 pixels, starting at 540 - 50 =
    // 490; the height stays 200.
    const zk::Quat swing = zk::Quat::Euler({0, 60, 0});
    const Case cases[] = {
        {"upright", SpriteQuad(zk::Quat::Identity()), {440, 860, 200, 200}, 0, SDL_FLIP_NONE},
        // Counter-clockwise in the world, whose y points up: SDL turns clockwise.
        {"turned",
         SpriteQuad(zk::Quat::Euler({0, 0, 30})),
         {440, 860, 200, 200},
         -30,
         SDL_FLIP_NONE},
        {"a quarter turn",
         SpriteQuad(zk::Quat::Euler({0, 0, 90})),
         {440, 860, 200, 200},
         -90,
         SDL_FLIP_NONE},
        {"upside down",
         SpriteQuad(zk::Quat::Euler({0, 0, 180})),
         {440, 860, 200, 200},
         180,
         SDL_FLIP_NONE},
        {"swung about the upright axis", SpriteQuad(swing), {490, 860, 100, 200}, 0, SDL_FLIP_NONE},
        {"swung, then turned",
         SpriteQuad(zk::Quat::Euler({0, 0, 30}) * swing),
         {490, 860, 100, 200},
         -30,
         SDL_FLIP_NONE},
        {"mirrored picture",
         SpriteQuad(zk::Quat::Identity(), {1, 1, 1}, true),
         {440, 860, 200, 200},
         0,
         SDL_FLIP_HORIZONTAL},
        {"mirrored by its scale",
         SpriteQuad(zk::Quat::Identity(), {-1, 1, 1}),
         {440, 860, 200, 200},
         0,
         SDL_FLIP_HORIZONTAL},
        {"mirrored twice",
         SpriteQuad(zk::Quat::Identity(), {-1, 1, 1}, true),
         {440, 860, 200, 200},
         0,
         SDL_FLIP_NONE},
        {"upside down by its scale",
         SpriteQuad(zk::Quat::Identity(), {1, -1, 1}),
         {440, 860, 200, 200},
         180,
         SDL_FLIP_HORIZONTAL},
    };
    for (const Case& c : cases) {
        const std::optional<zk::CopyPose> pose = zk::CopyPoseOf(c.quad);
        // Ends the test when there is no pose, since the checks below dereference it.
        ASSERT_TRUE(pose) << c.what;
        EXPECT_EQ(pose->box.x, c.box.x) << c.what;
        EXPECT_EQ(pose->box.y, c.box.y) << c.what;
        EXPECT_EQ(pose->box.w, c.box.w) << c.what;
        EXPECT_EQ(pose->box.h, c.box.h) << c.what;
        EXPECT_LT(TurnDifference(pose->angle, c.angle), 1e-3)
            << c.what << ": expected " << c.angle << " degrees, got " << pose->angle;
        EXPECT_EQ(pose->flip, c.flip) << c.what;
    }
}

TEST_F(CopyPoseTest, QuadsNoCopyDrawsHaveNone) {
    zk::QuadCorners part = SpriteQuad(zk::Quat::Identity());
    // The right-hand corners stop at u = 0.5, so the quad is still an upright rectangle but shows
    // only the left half of its texture.
    part[1].tex_coord.x = part[2].tex_coord.x = 0.5f;
    zk::QuadCorners shaded = SpriteQuad(zk::Quat::Identity());
    // One corner at alpha 128 beside three at 255 makes a gradient, whereas a texture copy has one
    // alpha modulation for all its pixels.
    shaded[2].color.a = 128;
    struct Case {
        const char* what;
        zk::QuadCorners quad;
    };
    // The first two project to parallelograms whose sides no longer meet at right angles; edge on,
    // the width shrinks to 200 * cos 90 = 0.
    const Case cases[] = {
        {"tilted and swung", SpriteQuad(zk::Quat::Euler({40, 60, 0}))},
        {"turned, then swung", SpriteQuad(zk::Quat::Euler({0, 60, 30}))},
        {"edge on", SpriteQuad(zk::Quat::Euler({0, 90, 0}))},
        {"part of its texture", part},
        {"shaded", shaded},
    };
    for (const Case& c : cases) EXPECT_FALSE(zk::CopyPoseOf(c.quad)) << c.what;
}

}  // namespace
