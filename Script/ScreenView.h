#pragma once

#include "Engine/Core/Vec3.h"

// The main camera's view at the depth the screens place their pieces at: the world point at
// the screen's centre and the distances from it to the view's right and top edges.
struct ScreenView {
    zk::Vec3 centre;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;

    static ScreenView Main();
};
