#pragma once

#include <SDL.h>

#include "Engine/Core/Color.h"

namespace zk {

class Image;
class ParticleSystem;
class QuadPainter;
class SpriteRenderer;
class SpriteTextures;
class TextMesh;
class TextMeshPro;
class TextTextures;

// Draws each kind of drawn thing, in the world or on a canvas. Back-end private.
class ItemPainter {
public:
    ItemPainter(QuadPainter& quads, SpriteTextures& sprites, TextTextures& texts)
        : quads_(quads), sprites_(sprites), texts_(texts) {}

    // Items that follow are clipped to this rectangle in SDL pixels; null: not clipped.
    void Clip(const SDL_Rect* rect);
    const SDL_Rect* playArea() const;

    void Sprite(const SpriteRenderer& renderer);
    void Mesh(const TextMesh& text);
    void Pro(const TextMeshPro& text);
    void Particles(const ParticleSystem& system);
    // Interface items fill an upright box in SDL pixels; `scale` is screen pixels per design
    // pixel.
    void UIImage(const Image& image, SDL_FRect box, Color tint);
    void UIText(const TextMeshPro& text, SDL_FRect box, float scale);

private:
    void FillView(const SpriteRenderer& renderer, float width, float height);

    QuadPainter& quads_;
    SpriteTextures& sprites_;
    TextTextures& texts_;
};

}  // namespace zk
