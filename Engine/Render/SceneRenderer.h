#pragma once

#include <filesystem>
#include <memory>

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
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the target and draws the frame; the caller presents it.
    void Render(const World& world);
    // Writes what the target holds now as a PNG; throws std::runtime_error on failure.
    void SavePng(const std::filesystem::path& file) const;

    SDL_Renderer* renderer() const { return renderer_; }
    const SpriteTextures& sprites() const { return *sprites_; }
    const TextTextures& texts() const { return *texts_; }

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<TextTextures> texts_;
};

}  // namespace zk
