#include "Engine/Render/SpriteTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "Engine/Core/Assets.h"
#include "Engine/Core/WarnOnce.h"
#include "Engine/Render/SvgShape.h"

namespace zk {

namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 2048;
constexpr float kStep = 1.1f;
constexpr int kDotSize = 64;
// Past these an SVG is not drawn: reading and rasterising it grow with its bytes and its shapes
// (each shape costs up to its area: 2,000 shapes covering a 200-pixel square take 0.8 s), and the
// game's own pictures have at most 242 shapes in 19 kB.
constexpr std::uintmax_t kMaxSvgBytes = 4 * 1024 * 1024;
constexpr int kMaxSvgShapes = 2000;

// The smallest size of the series 4, 4.4, 4.84 … that is at least `pixels`.
int Bucket(float pixels) {
    const float clamped = std::clamp(pixels, float(kMinPixels), float(kMaxPixels));
    const float steps = std::ceil(std::log(clamped / kMinPixels) / std::log(kStep) - 1e-4f);
    return std::min(kMaxPixels, int(std::ceil(kMinPixels * std::pow(kStep, steps))));
}

// Rasterised to fit width × height, keeping its aspect: both sides are always bounded, as the
// side not asked for would otherwise follow the picture's own shape, however long that is.
SDL_Surface* LoadSvg(const std::string& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

std::string ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width over height of a picture, or why it is not drawn.
struct PictureShape {
    float aspect = 1.0f;
    std::string problem;
};

PictureShape ShapeOfProbe(SDL_Surface* probe) {
    PictureShape shape;
    if (probe && probe->h > 0) {
        shape.aspect = float(probe->w) / float(probe->h);
    } else {
        shape.problem = probe ? "the picture is empty" : IMG_GetError();
    }
    SDL_FreeSurface(probe);
    return shape;
}

PictureShape SvgPictureShape(const std::string& file) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (!error && bytes > kMaxSvgBytes) {
        return {1.0f, std::to_string(bytes) + " bytes, more than the " +
                          std::to_string(kMaxSvgBytes) + " an SVG may have"};
    }
    const std::string document = ReadFile(file);
    if (const int shapes = SvgShapeCount(document); shapes > kMaxSvgShapes) {
        return {1.0f, std::to_string(shapes) + " shapes, more than the " +
                          std::to_string(kMaxSvgShapes) + " an SVG may have"};
    }
    // Drawing an SVG to learn its shape costs more than the drawing that follows (tens of
    // milliseconds for a full-screen background), so its root element is asked first.
    if (const auto stated = SvgWidthOverHeight(document)) return {*stated, ""};
    // Sides in units (mm, in) make a picture of any size at its own: drawn within the cap.
    return ShapeOfProbe(LoadSvg(file, kMaxPixels, kMaxPixels));
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    if (dot_.texture) SDL_DestroyTexture(dot_.texture);
}

const SpriteTextures::Source& SpriteTextures::SourceOf(const std::string& sprite) {
    if (const auto it = sources_.find(sprite); it != sources_.end()) return it->second;
    Source source;
    const auto svg = Assets::Find("Sprites/" + sprite + ".svg");
    const auto png = svg ? svg : Assets::Find("Sprites/" + sprite + ".png");
    PictureShape shape{1.0f, "no Sprites/" + sprite + ".svg or .png"};
    if (png) {
        source.file = png->string();
        source.svg = svg.has_value();
        shape =
            source.svg ? SvgPictureShape(source.file) : ShapeOfProbe(IMG_Load(source.file.c_str()));
    }
    source.aspect = shape.aspect;
    source.ok = shape.problem.empty();
    if (!source.ok) WarnOnce("sprite \"" + sprite + "\" cannot be loaded: " + shape.problem);
    return sources_.emplace(sprite, std::move(source)).first->second;
}

float SpriteTextures::Aspect(const std::string& sprite) { return SourceOf(sprite).aspect; }

TexturePicture SpriteTextures::Get(const std::string& sprite, float widthPx, float heightPx) {
    const Source& source = SourceOf(sprite);
    if (!source.ok) return {};
    // Rasterise along the side that limits the fit, so the other follows the aspect.
    const bool byWidth = widthPx / std::max(heightPx, 1e-3f) <= source.aspect;
    const int size = source.svg ? Bucket(byWidth ? widthPx : heightPx) : 0;
    return textures_.Get(std::make_tuple(sprite, byWidth, size), [&] {
        SDL_Surface* surface = source.svg ? LoadSvg(source.file, byWidth ? size : kMaxPixels,
                                                    byWidth ? kMaxPixels : size)
                                          : IMG_Load(source.file.c_str());
        const TexturePicture picture = MakeTrimmedTexturePicture(renderer_, surface);
        if (!picture.texture) {
            WarnOnce("sprite \"" + sprite + "\" cannot be drawn: " + SDL_GetError());
        }
        return picture;
    });
}

TexturePicture SpriteTextures::Dot() {
    if (dot_.texture) return dot_;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kDotSize, kDotSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return {};
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const float r = kDotSize / 2.0f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            const float a = std::clamp(1.0f - d * d, 0.0f, 1.0f);
            pixels[y * (surface->pitch / 4) + x] = (Uint32(a * 255.0f) << 24) | 0xFFFFFFu;
        }
    }
    dot_ = MakeTexturePicture(renderer_, surface);
    return dot_;
}

}  // namespace zk
