#pragma once

#include "Engine/Core/Vec3.h"
#include "Script/Registered.h"

namespace zk {
class GameObject;
}

// The battle scene's single effect spawner: it plays the particle effects of hits and kills,
// each copy removed once its particles have lived their start lifetime.
class HelperEffect : public Registered<HelperEffect> {
    ZK_COMPONENT(HelperEffect)
public:
    static constexpr int kEffectSortingOrder = 10;

    // Plays one copy of the particle effect template at the position, over the UFOs.
    void Explosion(const zk::GameObject& effect, zk::Vec3 position);

private:
    zk::GameObject& instantiate(const zk::GameObject& effect, zk::Vec3 position);
};
