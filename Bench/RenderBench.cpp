// One frame of a busy battle: 300 sprites about 60 pixels across at 540 x 960 (1.2 world
// units), each turned in 3D, and 20 distance-field texts, drawn by the engine's scene renderer
// and, in the same run, by a bare SDL loop that draws the same quads with pre-computed
// vertices and pre-made textures, one per picture as the engine's cache has them (one
// SDL_RenderGeometry per sprite, one SDL_RenderCopyF per text). Both clear, draw and present the
// same target: an SDL window with the accelerated renderer (Mesa's OpenGL under Xvfb) or a surface
// with the software renderer, at 540 x 960 and at 1080 x 1920. The engine's frame includes
// gathering and sorting the drawn components, the 3D transforms and the texture-cache look-ups;
// texts come from cached textures (the counter "rasterised" stays at 20). Goal: the engine
// within 1.2 times the bare loop on each renderer. Both loops run on one prepared stage (see
// Stage). Mesa's OpenGL rasterises on threads of its own, so the wall time ("Time") is what
// counts and is noisy on a busy machine: repeat, interleave and compare medians. Run a release
// build under a display large enough for the big window, e.g.
//   Xvfb :56 -screen 0 1200x2000x24 &
//   DISPLAY=:56 build/bench_RenderBench --benchmark_repetitions=10
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Quat.h"
#include "Engine/Core/Screen.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Pipeline/SceneRenderer.h"
#include "Engine/Render/Software/SoftwareCanvas.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Text/TextTextures.h"
#include "Engine/Render/TextMeshPro.h"

namespace {

constexpr int kSprites = 300;
constexpr int kTexts = 20;
constexpr float kSpriteSize = 1.2f;
const char* const kPictures[] = {"Ufo/Enemy1_hp1", "Ufo/Enemy2_hp1", "Ufo/Friend",
                                 "Ufo/Boss1_hp8",  "Ufo/TimePlus",   "Ufo/Enemy4_hp2"};

// Where frames are drawn: a window with the accelerated renderer, or a software surface.
class Target {
public:
    Target(bool accelerated, int width, int height) {
        if (accelerated) {
            window_ = SDL_CreateWindow("RenderBench", 0, 0, width, height, SDL_WINDOW_SHOWN);
            if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        } else {
            canvas_ = std::make_unique<zk::SoftwareCanvas>(width, height);
            renderer_ = canvas_->renderer();
        }
        if (renderer_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    }
    ~Target() {
        if (window_) {
            SDL_DestroyRenderer(renderer_);
            SDL_DestroyWindow(window_);
        }
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<zk::SoftwareCanvas> canvas_;
    int width_ = 0;
    int height_ = 0;
};

struct SpriteSpec {
    const char* picture;
    zk::Vec3 position;
    zk::Quat rotation;
};

struct TextSpec {
    std::string text;
    zk::Vec3 position;
};

// The same scene for both loops, spread over the visible area (10.8 x 19.2 world units).
struct SceneSpec {
    SceneSpec() {
        std::minstd_rand random(7);
        std::uniform_real_distribution<float> x(-4.8f, 4.8f);
        std::uniform_real_distribution<float> y(-9.0f, 9.0f);
        std::uniform_real_distribution<float> angle(-70.0f, 70.0f);
        for (int i = 0; i < kSprites; ++i) {
            sprites.push_back({kPictures[i % std::size(kPictures)],
                               {x(random), y(random), 0},
                               zk::Quat::Euler({angle(random), angle(random), angle(random)})});
        }
        for (int i = 0; i < kTexts; ++i) {
            texts.push_back({"Score " + std::to_string(1000 + i * 37), {0, 9.0f - i * 0.9f, 0}});
        }
    }
    std::vector<SpriteSpec> sprites;
    std::vector<TextSpec> texts;
};

const SceneSpec& Spec() {
    static const SceneSpec spec;
    return spec;
}

bool Prepare(benchmark::State& state, bool accelerated) {
    if (accelerated && !std::getenv("DISPLAY")) {
        state.SkipWithError("the accelerated renderer needs a display");
        return false;
    }
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    TTF_Init();
    return true;
}

// Builds the stage's world; returns the sprite drawn first (the farthest, the first made of
// those as far).
zk::GameObject& Build(zk::World& world) {
    zk::GameObject* first = nullptr;
    for (const SpriteSpec& s : Spec().sprites) {
        zk::GameObject& o = world.CreateObject(s.picture);
        o.transform().setPosition(s.position);
        o.transform().setRotation(s.rotation);
        auto& r = o.AddComponent<zk::SpriteRenderer>();
        r.sprite = s.picture;
        r.size = {kSpriteSize, kSpriteSize, 0};
        if (!first || s.position.z > first->transform().position().z) first = &o;
    }
    for (const TextSpec& t : Spec().texts) {
        zk::GameObject& o = world.CreateObject(t.text);
        o.transform().setPosition(t.position);
        auto& text = o.AddComponent<zk::TextMeshPro>();
        text.text = t.text;
        text.fontSize = 5;
    }
    return *first;
}

// Pre-made textures and vertices: what the engine's frame costs at the least.
class BareScene {
public:
    BareScene(SDL_Renderer* renderer, int height) : renderer_(renderer) {
        const float ppu = height / 19.2f;
        const int pixels = static_cast<int>(kSpriteSize * ppu);
        for (const char* picture : kPictures) {
            const auto file = zk::Assets::Find(std::string("Sprites/") + picture + ".svg");
            SDL_RWops* rw = file ? SDL_RWFromFile(file->c_str(), "rb") : nullptr;
            SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, pixels, 0) : nullptr;
            if (rw) SDL_RWclose(rw);
            const float aspect = surface && surface->h ? float(surface->w) / surface->h : 1.0f;
            pictures_[picture] = {Texture(surface), aspect};
        }
        for (const SpriteSpec& s : Spec().sprites) {
            const auto& [texture, aspect] = pictures_.at(s.picture);
            quads_.push_back({texture, Corners(s, ppu, height, aspect)});
        }
        TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                                      static_cast<int>(0.5f * ppu));
        for (const TextSpec& t : Spec().texts) {
            SDL_Surface* surface =
                font ? TTF_RenderUTF8_Blended(font, t.text.c_str(), {255, 255, 255, 255}) : nullptr;
            const float w = surface ? surface->w : 0.0f;
            const float h = surface ? surface->h : 0.0f;
            const SDL_FRect box{renderer_width(renderer) * 0.5f - w / 2,
                                height * 0.5f - t.position.y * ppu - h / 2, w, h};
            texts_.push_back({Texture(surface), box});
        }
        if (font) TTF_CloseFont(font);
    }
    ~BareScene() {
        for (auto& [name, picture] : pictures_) SDL_DestroyTexture(picture.first);
        for (auto& t : texts_) SDL_DestroyTexture(t.texture);
    }
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    void Frame() const {
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Quad& q : quads_)
            SDL_RenderGeometry(renderer_, q.texture, q.vertices.data(), 4, kIndices, 6);
        for (const Text& t : texts_) SDL_RenderCopyF(renderer_, t.texture, nullptr, &t.box);
        SDL_RenderPresent(renderer_);
    }

private:
    struct Quad {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
    };
    struct Text {
        SDL_Texture* texture;
        SDL_FRect box;
    };
    static int renderer_width(SDL_Renderer* renderer) {
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return w;
    }
    SDL_Texture* Texture(SDL_Surface* surface) const {
        if (!surface) return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }
    std::vector<SDL_Vertex> Corners(const SpriteSpec& s, float ppu, int height,
                                    float aspect) const {
        const float hw = kSpriteSize / 2 * std::min(1.0f, aspect);
        const float hh = kSpriteSize / 2 * std::min(1.0f, 1.0f / aspect);
        const zk::Vec3 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const float cx = renderer_width(renderer_) * 0.5f;
        std::vector<SDL_Vertex> v;
        for (int i = 0; i < 4; ++i) {
            const zk::Vec3 p = s.position + s.rotation.Rotate(local[i]);
            v.push_back({{cx + p.x * ppu, height * 0.5f - p.y * ppu}, {255, 255, 255, 255}, uv[i]});
        }
        return v;
    }

    SDL_Renderer* renderer_;
    std::map<std::string, std::pair<SDL_Texture*, float>> pictures_;
    std::vector<Quad> quads_;
    std::vector<Text> texts_;
};

// Both loops on one target in the same state: the world built, the engine's first frame drawn
// (its textures made) and the bare loop's textures made. Mesa's software GL runs later frames
// markedly faster once a frame with these textures has been drawn, so neither loop may be the
// first to draw.
class Stage {
public:
    Stage(bool accelerated, int height) : target_(accelerated, height * 9 / 16, height) {
        if (!target_.renderer()) return;
        zk::Screen::SetSize(target_.width(), target_.height());
        first_ = &Build(engine_.world());
        scene_ = std::make_unique<zk::SceneRenderer>(target_.renderer());
        EngineFrame();
        bare_ = std::make_unique<BareScene>(target_.renderer(), target_.height());
        bare_->Frame();
    }

    bool ok() const { return scene_ != nullptr; }
    // The frame is measured as drawn from all its quads: the sprite drawn first moves by a
    // fiftieth of a pixel every frame, so the scene renderer never keeps the frame's still
    // first quads as one picture to copy.
    void EngineFrame() const {
        const zk::Vec3 p = first_->transform().position();
        first_->transform().setPosition({p.x + (nudged_ ? -kNudge : kNudge), p.y, p.z});
        nudged_ = !nudged_;
        scene_->Render(engine_.world());
        SDL_RenderPresent(target_.renderer());
    }
    void BareFrame() const { bare_->Frame(); }
    long long rasterised() const { return scene_->texts().rasterised(); }

private:
    static constexpr float kNudge = 0.001f;
    Target target_;
    mutable zk::Engine engine_;
    zk::GameObject* first_ = nullptr;
    mutable bool nudged_ = false;
    std::unique_ptr<zk::SceneRenderer> scene_;
    std::unique_ptr<BareScene> bare_;
};

template <bool kEngine>
void BM_Frame(benchmark::State& state) {
    const bool accelerated = state.range(0) != 0;
    if (!Prepare(state, accelerated)) return;
    const Stage stage(accelerated, static_cast<int>(state.range(1)));
    if (!stage.ok()) return state.SkipWithError(SDL_GetError());
    for (auto _ : state) {
        if constexpr (kEngine) {
            stage.EngineFrame();
        } else {
            stage.BareFrame();
        }
    }
    if constexpr (kEngine) state.counters["rasterised"] = static_cast<double>(stage.rasterised());
}

void BM_BareFrame(benchmark::State& state) { BM_Frame<false>(state); }
void BM_EngineFrame(benchmark::State& state) { BM_Frame<true>(state); }

// Arguments: accelerated (1) or software (0), screen height (the width is 9/16 of it).
#define ZK_RENDER_ARGS ArgsProduct({{1, 0}, {960, 1920}})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_BareFrame)->ZK_RENDER_ARGS;
BENCHMARK(BM_EngineFrame)->ZK_RENDER_ARGS;

}  // namespace
