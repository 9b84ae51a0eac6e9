#pragma once

namespace zk {

class ItemPainter;
class World;

// Draws every active canvas over the world, lower sortingOrder first, each object's
// interface picture and text in hierarchy order, parents first. A scroll view clips what lies
// inside it to its rectangle.
void DrawCanvases(const World& world, ItemPainter& painter, int screenHeight);

}  // namespace zk
