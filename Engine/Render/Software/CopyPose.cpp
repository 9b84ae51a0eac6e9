#include "Engine/Render/Software/CopyPose.h"

#include <algorithm>
#include <cmath>

namespace zk {

namespace {

// How far a copy's corners may lie from the quad's, in pixels: what rounding the box to whole
// pixels moves them by anyway.
constexpr float kCornerSlack = 0.5f;
// A turn that moves no corner this far (pixels) from a quarter turn is that quarter turn,
// which SDL draws without resampling the picture.
constexpr double kTurnSlack = 0.1;
constexpr double kDegreesPerRadian = 57.29577951308232;

SDL_FPoint Minus(SDL_FPoint a, SDL_FPoint b) { return {a.x - b.x, a.y - b.y}; }
float Length(SDL_FPoint v) { return std::hypot(v.x, v.y); }

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool At(SDL_FPoint texture, float u, float v) { return texture.x == u && texture.y == v; }

// 0 when the quad shows the whole texture left to right, 1 when right to left (mirrored), and
// -1 when it shows anything else.
int TextureMirror(const QuadCorners& c) {
    for (const int mirror : {0, 1}) {
        const float left = static_cast<float>(mirror);
        const float right = 1.0f - left;
        if (At(c[0].tex_coord, left, 0) && At(c[1].tex_coord, right, 0) &&
            At(c[2].tex_coord, right, 1) && At(c[3].tex_coord, left, 1)) {
            return mirror;
        }
    }
    return -1;
}

double SnappedTurn(double degrees, float reach) {
    const double quarter = std::round(degrees / 90.0) * 90.0;
    const bool near = std::abs(degrees - quarter) / kDegreesPerRadian * reach < kTurnSlack;
    return std::remainder(near ? quarter : degrees, 360.0);
}

}  // namespace

std::optional<CopyPose> CopyPoseOf(const QuadCorners& c) {
    const int mirror = TextureMirror(c);
    if (mirror < 0) return std::nullopt;
    for (const SDL_Vertex& v : c) {
        if (!SameColor(v.color, c[0].color)) return std::nullopt;
    }
    const SDL_FPoint across = Minus(c[1].position, c[0].position);
    const SDL_FPoint down = Minus(c[3].position, c[0].position);
    const float width = Length(across);
    const float height = Length(down);
    if (width < 1 || height < 1) return std::nullopt;
    const SDL_FPoint fourth{c[1].position.x + down.x, c[1].position.y + down.y};
    const float offRightAngle = std::abs(across.x * down.x + across.y * down.y) / width;
    if (Length(Minus(c[2].position, fourth)) > kCornerSlack || offRightAngle > kCornerSlack) {
        return std::nullopt;
    }
    const bool mirroredOnTarget = across.x * down.y - across.y * down.x < 0;
    // The texture's rows run down `down` however it is mirrored, so that side gives the turn.
    const double turn = std::atan2(down.y, down.x) * kDegreesPerRadian - 90.0;
    const float cx = (c[0].position.x + c[2].position.x) * 0.5f;
    const float cy = (c[0].position.y + c[2].position.y) * 0.5f;
    const int x0 = static_cast<int>(std::lround(cx - width * 0.5f));
    const int y0 = static_cast<int>(std::lround(cy - height * 0.5f));
    const int x1 = static_cast<int>(std::lround(cx + width * 0.5f));
    const int y1 = static_cast<int>(std::lround(cy + height * 0.5f));
    return CopyPose{{x0, y0, x1 - x0, y1 - y0},
                    SnappedTurn(turn, std::max(width, height)),
                    (mirror == 1) != mirroredOnTarget ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE};
}

}  // namespace zk
