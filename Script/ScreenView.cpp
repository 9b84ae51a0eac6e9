/*
 * Converts two pixels, the screen's centre and the play area's far corner, at one shared depth, so
 * that their differences in world x and y give the half width and half height.
 */
#include "Script/ScreenView.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"

ScreenView ScreenView::Main() {
    constexpr float kDepth = 10.0f;
    const zk::Camera& camera = zk::Camera::main();
    const zk::PixelRect area = zk::Screen::playArea();
    const zk::Vec3 centre =
        camera.ScreenToWorldPoint({static_cast<float>(zk::Screen::width() / 2),
                                   static_cast<float>(zk::Screen::height() / 2), kDepth});
    const zk::Vec3 corner =
        camera.ScreenToWorldPoint({area.x + area.width, area.y + area.height, kDepth});
    return {centre, corner.x - centre.x, corner.y - centre.y};
}
