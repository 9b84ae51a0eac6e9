/*
 * Renders a single frame off screen and saves it; the canvas is declared before the scene so that
 * its renderer outlives it.
 */
#include "Engine/Render/Pipeline/SoftwareScreenshot.h"

#include "Engine/Render/Pipeline/SceneRenderer.h"
#include "Engine/Render/Software/SoftwareCanvas.h"

namespace zk {

void WriteSoftwareScreenshot(const World& world, int width, int height,
                             const std::filesystem::path& file) {
    SoftwareCanvas canvas(width, height);
    SceneRenderer scene(canvas.renderer());
    scene.Render(world);
    scene.SavePng(file);
}

}  // namespace zk
