#include "Engine/Render/Pictures/SpriteTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "Engine/Core/Assets.h"
#include "Engine/Core/Files/DurableFile.h"
#include "Engine/Core/WarnOnce.h"
#include "Engine/Render/Pictures/SvgCost.h"
#include "Engine/Render/Pictures/SvgShape.h"

namespace zk {

namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 2048;
constexpr float kStep = 1.1f;
constexpr int kDotSize = 64;
// Past these a picture is not drawn: reading and rasterising an SVG grow with its bytes, its
// shapes (each costs up to its area: 2,000 shapes covering a 200-pixel square take 0.8 s), its
// points, sub-paths and dashes (SvgCost); decoding a PNG with its pixels. The game's own pictures
// have at most 242 shapes, 1,040 points, 242 sub-paths and 107 dashes in 19 kB, and cover their
// picture at most 14 times over. At the caps, one picture rasterised at 2048 pixels took 0.39 s for
// its points (a polygon of 4,000 points whose edges all cross the picture), 0.03 s for 2,000
// stroked sub-paths, 0.06 s for 10,000 dashes and 0.96 s for 32 stroked discs filling it (0.24 s
// at 1024 pixels, where 2,000 such shapes took 18 s).
constexpr std::uintmax_t kMaxPictureBytes = 4 * 1024 * 1024;
constexpr int kMaxSvgShapes = 2000;
constexpr long long kMaxSvgPoints = 4000;
constexpr long long kMaxSvgSubPaths = 2000;
constexpr double kMaxSvgDashes = 10000.0;
constexpr double kMaxSvgCoverage = 32.0;

// The smallest size of the series 4, 4.4, 4.84 … that is at least `pixels`.
int Bucket(float pixels) {
    const float clamped = std::clamp(pixels, float(kMinPixels), float(kMaxPixels));
    const float steps = std::ceil(std::log(clamped / kMinPixels) / std::log(kStep) - 1e-4f);
    return std::min(kMaxPixels, int(std::ceil(kMinPixels * std::pow(kStep, steps))));
}

// Rasterised to fit width × height, keeping its aspect: both sides are always bounded, as the
// side not asked for would otherwise follow the picture's own shape, however long that is.
SDL_Surface* LoadSvg(const std::string& document, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(document.data(), int(document.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

// Decoded as a PNG whatever its bytes say, so no other decoder is reached past the header check.
SDL_Surface* LoadPng(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    return surface;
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

std::string Beyond(const std::string& count, const std::string& what, const std::string& cap,
                   std::string_view kind) {
    return count + " " + what + ", more than the " + cap + " " + std::string(kind) + " may have";
}

// The picture's bytes: only a regular file is read (a pipe would block the game) and only up to
// the cap. Empty with the problem when it cannot be used.
std::optional<std::string> ReadPicture(const std::string& file, std::string_view kind,
                                       std::string& problem) {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    if (!error && bytes > kMaxPictureBytes) {
        problem = Beyond(std::to_string(bytes), "bytes", std::to_string(kMaxPictureBytes), kind);
        return std::nullopt;
    }
    try {
        if (auto read = DurableFile::Read(file, kMaxPictureBytes, DurableFile::NamedBy::Player))
            return read;
        problem = "cannot read " + file + ": it is gone";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    return std::nullopt;
}

std::string SvgCostProblem(std::string_view document) {
    if (const int shapes = SvgShapeCount(document); shapes > kMaxSvgShapes) {
        return Beyond(std::to_string(shapes), "shapes", std::to_string(kMaxSvgShapes), "an SVG");
    }
    const SvgCost cost = SvgCostOf(document);
    if (cost.points > kMaxSvgPoints) {
        return Beyond(std::to_string(cost.points), "points", std::to_string(kMaxSvgPoints),
                      "an SVG");
    }
    if (cost.subPaths > kMaxSvgSubPaths) {
        return Beyond(std::to_string(cost.subPaths), "sub-paths", std::to_string(kMaxSvgSubPaths),
                      "an SVG");
    }
    if (!(cost.dashes <= kMaxSvgDashes)) {
        const std::string dashes =
            std::isfinite(cost.dashes) ? std::to_string(std::llround(cost.dashes)) : "countless";
        return Beyond("about " + dashes, "dashes",
                      std::to_string(static_cast<long long>(kMaxSvgDashes)), "an SVG");
    }
    if (!(cost.coverage <= kMaxSvgCoverage)) {
        return "shapes that cover the picture " + std::to_string(std::llround(cost.coverage)) +
               " times over, more than the " +
               std::to_string(static_cast<long long>(kMaxSvgCoverage)) + " an SVG may have";
    }
    return "";
}

PictureShape SvgPictureShape(const std::string& document) {
    if (std::string problem = SvgCostProblem(document); !problem.empty()) return {1.0f, problem};
    // Drawing an SVG to learn its shape costs more than the drawing that follows (tens of
    // milliseconds for a full-screen background), so its root element is asked first.
    if (const auto stated = SvgWidthOverHeight(document)) return {*stated, ""};
    // Sides in units (mm, in) make a picture of any size at its own: drawn within the cap.
    return ShapeOfProbe(LoadSvg(document, kMaxPixels, kMaxPixels));
}

constexpr std::size_t kPngHeaderBytes = 24;

// Width and height from a PNG's signature and first chunk, which must be its header (IHDR).
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSides(std::string_view bytes) {
    static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < kPngHeaderBytes || !bytes.starts_with(kSignature) ||
        bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    return std::pair{word(16), word(20)};
}

// A PNG is decoded at its own size, so its sides are read from its header first: 1.5 MB of
// PNG can hold 20,000 × 20,000 pixels, 1.6 GB decoded.
PictureShape PngPictureShape(const std::string& bytes) {
    const auto sides = PngSides(bytes);
    if (!sides) return {1.0f, "not a PNG file"};
    const auto [width, height] = *sides;
    if (width == 0 || height == 0) return {1.0f, "the picture is empty"};
    if (width > kMaxPixels || height > kMaxPixels) {
        return {1.0f,
                Beyond(std::to_string(width) + " × " + std::to_string(height), "pixels",
                       std::to_string(kMaxPixels) + " × " + std::to_string(kMaxPixels), "a PNG")};
    }
    return {float(width) / float(height), ""};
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
        source.svg = svg.has_value();
        if (auto bytes =
                ReadPicture(png->string(), source.svg ? "an SVG" : "a PNG", shape.problem)) {
            source.bytes = *std::move(bytes);
            shape = source.svg ? SvgPictureShape(source.bytes) : PngPictureShape(source.bytes);
        }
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
        SDL_Surface* surface = source.svg ? LoadSvg(source.bytes, byWidth ? size : kMaxPixels,
                                                    byWidth ? kMaxPixels : size)
                                          : LoadPng(source.bytes);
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
