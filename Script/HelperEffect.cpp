/*
 * Copies a particle effect to a position, raises its sorting order and schedules its removal. The
 * template needs a ParticleSystem, since both steps read it from the copy.
 */
#include "Script/HelperEffect.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/ParticleSystem.h"
#include "Script/HelperGeneral.h"
#include "Script/PlacedCopy.h"
#include "Script/RequiredComponent.h"

ZK_REGISTER_COMPONENT(HelperEffect);

void HelperEffect::Explosion(const zk::GameObject& effect, zk::Vec3 position) {
    RequiredComponent<zk::ParticleSystem>(instantiate(effect, position)).sortingOrder =
        kEffectSortingOrder;
}

zk::GameObject& HelperEffect::instantiate(const zk::GameObject& effect, zk::Vec3 position) {
    zk::GameObject& copy = PlacedCopy::Make(effect, position);
    const float lifetime = RequiredComponent<zk::ParticleSystem>(copy).startLifetime;
    // The routine runs on this component, not on the copy it is going to destroy.
    HelperGeneral::showAndDestroy(&copy, lifetime).StartOn(*this);
    return copy;
}
