#pragma once

#include "Engine/Core/Quat.h"
#include "Engine/Core/Vec3.h"

namespace zk {
class GameObject;
}

// Copies of templates made where they are wanted.
class PlacedCopy {
public:
    // A copy of `original` in the live scene, without a parent, standing at `position` with
    // `rotation` (none unless given) before any of its components comes to life: an effect that
    // bursts as it starts bursts there, and a body starts there, not where the template stands.
    static zk::GameObject& Make(const zk::GameObject& original, zk::Vec3 position,
                                zk::Quat rotation = {});
};
