#pragma once

#include "Engine/Core/Vec3.h"

namespace zk {
class GameObject;
}

// The screens' button check: their controls are world objects with colliders on the physics
// layer "CameraMenu", recognised by name or tag. Only the first touch still down counts, and only
// in the frame in which it began, so a finger held on a control acts once.
//
// A control's touch area is its collider grown by kReach all round: a thumb's 48 CSS pixels on
// a 360 CSS pixel-wide phone, whose width is the play area's 10.8 units, are 1.44 units, and the
// smallest control (0.7 units high) reaches 1.5. Where neighbours' areas overlap, the touch goes
// to the control whose collider is nearest.
class MenuTouch {
public:
    static constexpr const char* kLayer = "CameraMenu";
    static constexpr float kReach = 0.4f;
    static constexpr float kThumbUnits = 1.44f;

    // The control under the first touch if that touch has just begun, which clicks; null
    // otherwise.
    static zk::GameObject* TouchedControl();
    // The control at a world point; null where there is none.
    static zk::GameObject* ControlAt(zk::Vec3 world);
};
