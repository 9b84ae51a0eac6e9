#pragma once

#include "Engine/Core/Vec3.h"

// The main camera's view of the play area at the depth the screens place their pieces at: the
// world point at the screen's centre and the distances from it to the play area's right and top
// edges. The play area is the same on a screen of any shape, so what is placed from it stays
// in view and keeps its place beside the rest of the layout.
struct ScreenView {
    zk::Vec3 centre;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;

    static ScreenView Main();
};
