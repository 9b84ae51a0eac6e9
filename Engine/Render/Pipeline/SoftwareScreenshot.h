#pragma once

#include <filesystem>

namespace zk {

class World;

// Draws the world once with SDL's software renderer on a width × height surface and writes it
// as PNG: the headless back end's screenshot, needing no display. Its pixels are the same on
// every machine, so reference images come from it. Throws std::runtime_error on failure.
void WriteSoftwareScreenshot(const World& world, int width, int height,
                             const std::filesystem::path& file);

}  // namespace zk
