#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Render/Pipeline/Backdrop.h"
#include "Engine/Render/Pipeline/DrawList.h"

struct SDL_Renderer;

namespace zk {

class SpriteTextures;
class TextTextures;
class World;

// Draws a world through an SDL renderer (accelerated or software): the world's sprites,
// texts and particles sorted by sorting layer, order and depth, then the canvases. The
// renderer is not owned and must outlive this. Back-end private.
class SceneRenderer {
public:
    // Quads are drawn by the renderer's own drawer (QuadDrawer::For), or by `drawer`, which
    // must serve this renderer.
    explicit SceneRenderer(SDL_Renderer* renderer);
    SceneRenderer(SDL_Renderer* renderer, std::unique_ptr<QuadDrawer> drawer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws the whole frame; the caller presents it.
    void Render(const World& world);
    // Draws the frame only where its picture differs from the one drawn last, and returns
    // where it drew (nothing: a window showing an unchanged screen needs no new drawing or
    // presenting). A target that does not keep its picture is drawn whole whenever it changes.
    DamageRegion RenderChanged(const World& world);
    // Whether the target still holds the picture drawn last when the next frame is drawn (a
    // surface, or a window presented by copying), so that only changed parts need drawing.
    void SetTargetKeepsPicture(bool keeps) { keepsPicture_ = keeps; }
    // The target lost its picture (a window uncovered): the next RenderChanged draws it whole.
    void Invalidate() { valid_ = false; }
    // The target was remade at another size: the kept backdrop and the frame drawn last are
    // forgotten, and the next RenderChanged draws it whole.
    void Resized();
    // Writes what the target holds now as a PNG, whole or not at all (DurableFile::Write);
    // throws std::runtime_error on failure.
    void SavePng(const std::filesystem::path& file) const;

    SDL_Renderer* renderer() const { return renderer_; }
    const SpriteTextures& sprites() const { return *sprites_; }
    const TextTextures& texts() const { return *texts_; }
    const Backdrop& backdrop() const { return backdrop_; }

private:
    // Lists the frame's drawing in next_ and moves the texture caches on by a frame.
    void Record(const World& world);
    void DrawNext(const DamageRegion& damage);

    SDL_Renderer* renderer_;
    std::unique_ptr<QuadDrawer> drawer_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<TextTextures> texts_;
    DrawList drawn_;
    DrawList next_;
    Backdrop backdrop_;
    bool valid_ = false;
    bool keepsPicture_ = false;
};

}  // namespace zk
