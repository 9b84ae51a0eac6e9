#pragma once

#include "Engine/Core/Vec3.h"

namespace zk {
class GameObject;
}

// The screens' button check: their controls are world objects with colliders on the physics
// layer "CameraMenu", recognised by name or tag. Only the first touch still down counts, and only
// in the frame in which it began, so a finger held on a control acts once.
class MenuTouch {
public:
    static constexpr const char* kLayer = "CameraMenu";

    // The control under the first touch if that touch has just begun, which clicks; null
    // otherwise.
    static zk::GameObject* TouchedControl();
    // The control at a world point; null where there is none.
    static zk::GameObject* ControlAt(zk::Vec3 world);
};
