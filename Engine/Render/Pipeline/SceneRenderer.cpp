/*
 * Draws a frame in two stages: the world and its canvases are first recorded as a list of quads,
 * then the list is drawn in full or only where it differs from the last one drawn. Two lists take
 * turns, next_ being filled and drawn_ describing what the target holds. valid_ tells whether that
 * description can be relied on.
 */
#include "Engine/Render/Pipeline/SceneRenderer.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "Engine/Core/Files/DurableFile.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Pictures/PngEncoding.h"
#include "Engine/Render/Pictures/SpriteTextures.h"
#include "Engine/Render/Pipeline/CanvasPass.h"
#include "Engine/Render/Pipeline/ItemPainter.h"
#include "Engine/Render/Pipeline/QuadPainter.h"
#include "Engine/Render/Pipeline/WorldPass.h"
#include "Engine/Render/Text/TextTextures.h"

namespace zk {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer)
    : SceneRenderer(renderer, QuadDrawer::For(renderer)) {}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::unique_ptr<QuadDrawer> drawer)
    : renderer_(renderer),
      drawer_(std::move(drawer)),
      sprites_(std::make_unique<SpriteTextures>(renderer)),
      texts_(std::make_unique<TextTextures>(renderer)),
      backdrop_(renderer, *drawer_) {}

// Defined here, where the texture caches are complete types that unique_ptr can delete.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Render(const World& world) {
    Record(world);
    DrawNext(DamageRegion::Whole(next_.width(), next_.height()));
}

DamageRegion SceneRenderer::RenderChanged(const World& world) {
    Record(world);
    const auto whole = [this] { return DamageRegion::Whole(next_.width(), next_.height()); };
    DamageRegion damage = valid_ ? next_.DamageSince(drawn_) : whole();
    // A target that loses its picture cannot be patched, so the smallest change redraws
    // everything. With no damage the lists are not swapped, and drawn_ still describes the target.
    if (!keepsPicture_ && !damage.empty()) damage = whole();
    if (!damage.empty()) DrawNext(damage);
    return damage;
}

void SceneRenderer::Resized() {
    backdrop_.Forget();
    drawn_.Reset(0, 0);
    valid_ = false;
}

void SceneRenderer::Record(const World& world) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    next_.Reset(width, height);
    QuadPainter quads(next_, width, height);
    ItemPainter painter(quads, *sprites_, *texts_);
    DrawWorld(world, painter);
    DrawCanvases(world, painter, height);
    // The quads are only listed so far; their textures must last until DrawNext has drawn them.
    sprites_->EndFrame();
    texts_->EndFrame();
    drawer_->EndFrame();
}

void SceneRenderer::DrawNext(const DamageRegion& damage) {
    // The backdrop compares the new list with the old, so this must come before the swap.
    backdrop_.Update(next_, drawn_);
    next_.Draw(renderer_, *drawer_, damage, &backdrop_);
    std::swap(drawn_, next_);
    valid_ = true;
}

void SceneRenderer::SavePng(const std::filesystem::path& file) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    // The surface is tested first, so a failed creation never reaches its pixels; either failure
    // leaves its reason in SDL_GetError.
    if (!surface || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         surface->pixels, surface->pitch) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
    }
    DurableFile::Write(file, EncodePng(surface.get()), DurableFile::NamedBy::Player);
}

}  // namespace zk
