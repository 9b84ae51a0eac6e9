/*
 * Measures the main camera's view by turning the screen's centre and top right corner into world
 * points at one depth and subtracting them.
 */
#include "Script/ScreenView.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"

ScreenView ScreenView::Main() {
    constexpr float kDepth = 10.0f;
    const zk::Camera& camera = zk::Camera::main();
    const int width = zk::Screen::width();
    const int height = zk::Screen::height();
    // The halves are whole numbers: a width of 1081 gives 540.
    const zk::Vec3 centre = camera.ScreenToWorldPoint(
        {static_cast<float>(width / 2), static_cast<float>(height / 2), kDepth});
    const zk::Vec3 corner =
        camera.ScreenToWorldPoint({static_cast<float>(width), static_cast<float>(height), kDepth});
    return {centre, corner.x - centre.x, corner.y - centre.y};
}
