#include "Engine/Render/Software/ResamplingCopier.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zk {

namespace {

// A quantity that varies linearly over the target: its value at the centre of pixel (x, y).
struct Linear {
    double at0 = 0;
    double perX = 0;
    double perY = 0;
    double At(int x, int y) const { return at0 + perX * (x + 0.5) + perY * (y + 0.5); }
};

// Texel coordinates along a row, in 32.32 fixed point: stepped across a row of thousands of
// pixels they drift by a negligible part of a texel, so that a pixel just outside a quad's
// edge gets no alpha at all from rounding.
using Fixed = std::int64_t;
constexpr int kFraction = 32;
constexpr double kOne = 4294967296.0;
Fixed ToFixed(double value) { return std::llround(value * kOne); }

// One of the picture's axes as the target shows it: `size` texels, whose edges lie half a
// texel beyond the first and last centres, and half a target pixel measured in its texels.
struct Axis {
    Axis(int texels, double half)
        : size(texels),
          halfPixel(half),
          wholeFrom(ToFixed(halfPixel - 0.5)),
          wholeTo(ToFixed(size - 0.5 - halfPixel)) {}

    int size;
    double halfPixel;
    // Pixels centred between these lie wholly inside the quad.
    Fixed wholeFrom;
    Fixed wholeTo;

    // Texel coordinates beyond which no pixel touches the quad.
    double From() const { return -0.5 - halfPixel; }
    double To() const { return size - 0.5 + halfPixel; }
    bool Whole(Fixed t) const { return t >= wholeFrom && t <= wholeTo; }
    // The share of such a pixel that the quad covers along this axis, which fades the quad's
    // edge over one pixel whatever the picture's scale.
    double Coverage(Fixed t) const {
        const double at = static_cast<double>(t) / kOne;
        const double inside = std::min(at + 0.5, size - 0.5 - at);
        return std::clamp(inside / (2 * halfPixel) + 0.5, 0.0, 1.0);
    }
};

// Where each target pixel's centre falls in the texture, in texels counted from the centre of
// the first: the inverse of the quad's mapping of the texture onto the target.
struct TexelMap {
    Linear u;
    Linear v;
    Axis across;
    Axis down;
};

TexelMap MapOf(const QuadCorners& c, int width, int height) {
    const double p0x = c[0].position.x;
    const double p0y = c[0].position.y;
    const double ax = c[1].position.x - p0x;
    const double ay = c[1].position.y - p0y;
    const double dx = c[3].position.x - p0x;
    const double dy = c[3].position.y - p0y;
    const double det = ax * dy - ay * dx;
    // How far along the quad's top edge (s) and down its left edge (t) a target point lies.
    const Linear s{-(p0x * dy - p0y * dx) / det, dy / det, -dx / det};
    const Linear t{-(ax * p0y - ay * p0x) / det, -ay / det, ax / det};
    const auto texels = [&](float at0, float alongS, float alongT, int size) {
        const double n = size;
        return Linear{(at0 + s.at0 * alongS + t.at0 * alongT) * n - 0.5,
                      (s.perX * alongS + t.perX * alongT) * n,
                      (s.perY * alongS + t.perY * alongT) * n};
    };
    const SDL_FPoint uv0 = c[0].tex_coord;
    const SDL_FPoint uv1 = c[1].tex_coord;
    const SDL_FPoint uv3 = c[3].tex_coord;
    // The quad shows the whole texture, so its sides span the texture's width and height.
    return {texels(uv0.x, uv1.x - uv0.x, uv3.x - uv0.x, width),
            texels(uv0.y, uv1.y - uv0.y, uv3.y - uv0.y, height),
            Axis(width, 0.5 * width / std::hypot(ax, ay)),
            Axis(height, 0.5 * height / std::hypot(dx, dy))};
}

struct Picture {
    const Uint8* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;

    const Uint32& At(int x, int y) const {
        return reinterpret_cast<const Uint32*>(pixels + y * pitch)[x];
    }
    // Beyond its edges the picture goes on as its edge pixels, as OpenGL clamps to the edge.
    Uint32 Clamped(int x, int y) const {
        return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    }
};

// a + (b - a) * f / 256 in every channel, two channels at a time in 16-bit lanes; f <= 256.
Uint32 Lerp(Uint32 a, Uint32 b, Uint32 f) {
    const Uint32 g = 256 - f;
    const Uint32 rb = (((a & 0xFF00FF) * g + (b & 0xFF00FF) * f) >> 8) & 0xFF00FF;
    const Uint32 ag = (((a >> 8) & 0xFF00FF) * g + ((b >> 8) & 0xFF00FF) * f) & 0xFF00FF00;
    return rb | ag;
}

// Bilinear filtering of the texels at (x, y), (x + 1, y), (x, y + 1) and (x + 1, y + 1), with
// 8-bit fractions: down the two columns, then across.
Uint32 Filtered(Uint32 t00, Uint32 t10, Uint32 t01, Uint32 t11, Uint32 fx, Uint32 fy) {
    return Lerp(Lerp(t00, t01, fy), Lerp(t10, t11, fy), fx);
}

// The same of the texel pairs above[0..1] and below[0..1], the pixels' inner loop: with SSE2,
// the four channels of both columns at once, to the same result.
Uint32 FilteredBlock(const Uint32* above, const Uint32* below, Uint32 fx, Uint32 fy) {
    // Much of a turned sprite's box is its picture's transparent surround: nothing to filter.
    if (((above[0] | above[1] | below[0] | below[1]) >> 24) == 0) return 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i top =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(above)), zero);
    const __m128i bottom =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(below)), zero);
    const auto lerp = [](__m128i a, __m128i b, Uint32 f) {
        const __m128i weightA = _mm_set1_epi16(static_cast<short>(256 - f));
        const __m128i weightB = _mm_set1_epi16(static_cast<short>(f));
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(a, weightA), _mm_mullo_epi16(b, weightB)), 8);
    };
    const __m128i columns = lerp(top, bottom, fy);
    const __m128i across = lerp(columns, _mm_srli_si128(columns, 8), fx);
    return static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(across, zero)));
#else
    return Filtered(above[0], above[1], below[0], below[1], fx, fy);
#endif
}

Uint32 Faded(Uint32 argb, double coverage) {
    const auto alpha = static_cast<Uint32>(std::lround((argb >> 24) * coverage));
    return alpha << 24 | (argb & 0xFFFFFF);
}

int Texel(Fixed t) { return static_cast<int>(t >> kFraction); }
Uint32 Fraction(Fixed t) { return static_cast<Uint32>(t >> (kFraction - 8)) & 0xFF; }

// Whether the pixel at texel coordinates (u, v) reads only texels inside the picture and lies
// wholly inside the quad. Arithmetic shifts floor negative coordinates too.
bool Interior(const Picture& picture, const TexelMap& map, Fixed u, Fixed v) {
    const int x = Texel(u);
    const int y = Texel(v);
    return x >= 0 && y >= 0 && x + 1 < picture.width && y + 1 < picture.height &&
           map.across.Whole(u) && map.down.Whole(v);
}

// The filtered pixel at an interior point (u, v).
Uint32 SampleInterior(const Picture& picture, Fixed u, Fixed v) {
    const int x = Texel(u);
    const int y = Texel(v);
    return FilteredBlock(&picture.At(0, y) + x, &picture.At(0, y + 1) + x, Fraction(u),
                         Fraction(v));
}

// The filtered pixel at a point (u, v) that is not interior: clamped to the picture's edge,
// faded at the quad's.
Uint32 SampleEdge(const Picture& picture, const TexelMap& map, Fixed u, Fixed v) {
    const int x = Texel(u);
    const int y = Texel(v);
    const Uint32 pixel =
        Filtered(picture.Clamped(x, y), picture.Clamped(x + 1, y), picture.Clamped(x, y + 1),
                 picture.Clamped(x + 1, y + 1), Fraction(u), Fraction(v));
    return Faded(pixel, map.across.Coverage(u) * map.down.Coverage(v));
}

// The pixels i of a row, 0 <= i < count, at which at0 + i * step may lie strictly between
// `low` and `high`, as [first, last); a pixel to spare either way.
std::pair<int, int> Within(double at0, double step, double low, double high, int count) {
    if (std::abs(step) < 1e-9)
        return at0 > low && at0 < high ? std::pair{0, count} : std::pair{0, 0};
    double from = (low - at0) / step;
    double to = (high - at0) / step;
    if (from > to) std::swap(from, to);
    const double first = std::clamp(std::floor(from), 0.0, static_cast<double>(count));
    const double last = std::clamp(std::ceil(to) + 1, 0.0, static_cast<double>(count));
    return {static_cast<int>(first), static_cast<int>(last)};
}

// The pixels x0 .. x0 + count - 1 of row y, in the map's own coordinates. Their texel
// coordinates are stepped from the map's origin, not from x0, so that a pixel comes out the
// same whichever clip rectangle it is drawn in.
void FillRow(const Picture& picture, const TexelMap& map, int x0, int y, int count, Uint32* out) {
    const auto [uFirst, uLast] =
        Within(map.u.At(x0, y), map.u.perX, map.across.From(), map.across.To(), count);
    const auto [vFirst, vLast] =
        Within(map.v.At(x0, y), map.v.perX, map.down.From(), map.down.To(), count);
    const int first = std::max(uFirst, vFirst);
    const int last = std::max(first, std::min(uLast, vLast));
    std::fill(out, out + first, 0);
    std::fill(out + last, out + count, 0);
    const Fixed du = ToFixed(map.u.perX);
    const Fixed dv = ToFixed(map.v.perX);
    const Fixed u0 = ToFixed(map.u.At(0, y)) + x0 * du;
    const Fixed v0 = ToFixed(map.v.At(0, y)) + x0 * dv;
    const auto interior = [&](int i) { return Interior(picture, map, u0 + i * du, v0 + i * dv); };
    // The interior points of a row are one run of it (the picture's box is convex), found from
    // its ends; its pixels take the short way.
    int from = first;
    while (from < last && !interior(from)) ++from;
    int to = last;
    while (to > from && !interior(to - 1)) --to;
    const auto sample = [&](int i) { out[i] = SampleEdge(picture, map, u0 + i * du, v0 + i * dv); };
    for (int i = first; i < from; ++i) sample(i);
    for (int i = to; i < last; ++i) sample(i);
    Fixed u = u0 + from * du;
    Fixed v = v0 + from * dv;
    for (int i = from; i < to; ++i, u += du, v += dv) out[i] = SampleInterior(picture, u, v);
}

// The corners moved by (-dx, -dy).
QuadCorners Shifted(QuadCorners corners, int dx, int dy) {
    for (SDL_Vertex& corner : corners) {
        corner.position.x -= static_cast<float>(dx);
        corner.position.y -= static_cast<float>(dy);
    }
    return corners;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{0, 0, 0, 0};
    SDL_IntersectRect(&a, &b, &both);
    return both;
}

// Locks a texture for the lifetime of the value.
class Lock {
public:
    Lock(SDL_Texture* texture, const SDL_Rect* area) : texture_(texture) {
        ok_ = SDL_LockTexture(texture, area, &pixels_, &pitch_) == 0;
    }
    ~Lock() {
        if (ok_) SDL_UnlockTexture(texture_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    bool ok() const { return ok_; }
    Uint8* row(int y) const { return static_cast<Uint8*>(pixels_) + y * pitch_; }
    int pitch() const { return pitch_; }

private:
    SDL_Texture* texture_;
    void* pixels_ = nullptr;
    int pitch_ = 0;
    bool ok_ = false;
};

// The picture's pixels as the lock on its texture shows them.
Picture PictureOf(SDL_Texture* texture, const Lock& lock) {
    Picture picture{lock.row(0), lock.pitch(), 0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &picture.width, &picture.height);
    return picture;
}

// The smallest box of whole pixels holding the corners.
SDL_Rect Bounds(const QuadCorners& corners) {
    float x0 = corners[0].position.x;
    float x1 = x0;
    float y0 = corners[0].position.y;
    float y1 = y0;
    for (const SDL_Vertex& corner : corners) {
        x0 = std::min(x0, corner.position.x);
        x1 = std::max(x1, corner.position.x);
        y0 = std::min(y0, corner.position.y);
        y1 = std::max(y1, corner.position.y);
    }
    const int left = static_cast<int>(std::floor(x0));
    const int top = static_cast<int>(std::floor(y0));
    return {left, top, static_cast<int>(std::ceil(x1)) - left,
            static_cast<int>(std::ceil(y1)) - top};
}

}  // namespace

ResamplingCopier::~ResamplingCopier() {
    if (strip_) SDL_DestroyTexture(strip_);
}

bool ResamplingCopier::CanRead(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0;
    return SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) == 0 &&
           format == SDL_PIXELFORMAT_ARGB8888 && access == SDL_TEXTUREACCESS_STREAMING;
}

bool ResamplingCopier::Draw(SDL_Texture* texture, const QuadCorners& corners) {
    const SDL_Rect bounds = Bounds(corners);
    const SDL_Rect reach = Reach(bounds);
    if (SDL_RectEmpty(&reach)) return true;
    const Lock source(texture, nullptr);
    SDL_Texture* const strip = source.ok() ? StripFor(reach.w) : nullptr;
    if (!strip) return false;
    const Picture picture = PictureOf(texture, source);
    // The map's origin is the pixel at the quad's top-left extreme, which the clip cannot move.
    const TexelMap map = MapOf(Shifted(corners, bounds.x, bounds.y), picture.width, picture.height);
    const SDL_Color tint = corners[0].color;
    SDL_SetTextureColorMod(strip, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(strip, tint.a);
    const int bottom = reach.y + reach.h;
    for (int y = reach.y; y < bottom; y += stripRows_) {
        const SDL_Rect part{0, 0, reach.w, std::min(stripRows_, bottom - y)};
        {
            const Lock into(strip, &part);
            if (!into.ok()) return false;
            for (int row = 0; row < part.h; ++row) {
                FillRow(picture, map, reach.x - bounds.x, y + row - bounds.y, reach.w,
                        reinterpret_cast<Uint32*>(into.row(row)));
            }
        }
        const SDL_Rect to{reach.x, y, part.w, part.h};
        if (SDL_RenderCopy(renderer_, strip, &part, &to) != 0) return false;
    }
    return true;
}

SDL_Texture* ResamplingCopier::Resized(SDL_Texture* texture, int w, int h) const {
    SDL_Texture* resized =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!resized) return nullptr;
    {
        const Lock source(texture, nullptr);
        const Lock into(resized, nullptr);
        if (!source.ok() || !into.ok()) {
            SDL_DestroyTexture(resized);
            return nullptr;
        }
        const Picture picture = PictureOf(texture, source);
        const auto corner = [](float x, float y, float u, float v) {
            return SDL_Vertex{{x, y}, {255, 255, 255, 255}, {u, v}};
        };
        const float fw = static_cast<float>(w);
        const float fh = static_cast<float>(h);
        const TexelMap map = MapOf(
            {corner(0, 0, 0, 0), corner(fw, 0, 1, 0), corner(fw, fh, 1, 1), corner(0, fh, 0, 1)},
            picture.width, picture.height);
        for (int y = 0; y < h; ++y) {
            FillRow(picture, map, 0, y, w, reinterpret_cast<Uint32*>(into.row(y)));
        }
    }
    SDL_SetTextureBlendMode(resized, SDL_BLENDMODE_BLEND);
    return resized;
}

SDL_Rect ResamplingCopier::Reach(const SDL_Rect& bounds) const {
    // The edge fades over a pixel across it; a pixel more covers rounding.
    constexpr int kMargin = 2;
    const SDL_Rect grown{bounds.x - kMargin, bounds.y - kMargin, bounds.w + 2 * kMargin,
                         bounds.h + 2 * kMargin};
    SDL_Rect view;
    SDL_RenderGetViewport(renderer_, &view);
    SDL_Rect reach = Intersection(grown, {0, 0, view.w, view.h});
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        reach = Intersection(reach, clip);
    }
    return reach;
}

SDL_Texture* ResamplingCopier::StripFor(int width) {
    if (strip_ && width <= stripWidth_) return strip_;
    if (strip_) SDL_DestroyTexture(strip_);
    stripWidth_ = width;
    stripRows_ = std::max(1, kStripPixels / width);
    strip_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               stripWidth_, stripRows_);
    if (strip_) SDL_SetTextureBlendMode(strip_, SDL_BLENDMODE_BLEND);
    return strip_;
}

}  // namespace zk
