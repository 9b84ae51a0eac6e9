#pragma once

namespace zk {

class ItemPainter;
class World;

// Draws the world's sprites, plain and distance-field texts and particles, in drawing order:
// sorting layer (the project's order), sortingOrder, then farther (greater z) first, then
// creation order. Texts laid out on a canvas are left to the canvas pass.
void DrawWorld(const World& world, ItemPainter& painter);

}  // namespace zk
