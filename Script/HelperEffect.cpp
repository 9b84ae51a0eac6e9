#include "Script/HelperEffect.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/ParticleSystem.h"
#include "Script/HelperGeneral.h"
#include "Script/PlacedCopy.h"
#include "Script/RequiredComponent.h"

ZK_REGISTER_COMPONENT(HelperEffect);

HelperEffect& HelperEffect::Instance() {
    if (!instance_) throw zk::NullReference("no HelperEffect is registered");
    return *instance_;
}

// A component can go without OnDestroy (its world torn down at once), so the registration is
// withdrawn here rather than there.
HelperEffect::~HelperEffect() {
    if (instance_ == this) instance_ = nullptr;
}

void HelperEffect::Awake() {
    if (instance_) zk::Log::Error("Multiple instances!");
    instance_ = this;
}

void HelperEffect::Explosion(const zk::GameObject& effect, zk::Vec3 position) {
    RequiredComponent<zk::ParticleSystem>(instantiate(effect, position)).sortingOrder =
        kEffectSortingOrder;
}

zk::GameObject& HelperEffect::instantiate(const zk::GameObject& effect, zk::Vec3 position) {
    zk::GameObject& copy = PlacedCopy::Make(effect, position);
    const float lifetime = RequiredComponent<zk::ParticleSystem>(copy).startLifetime;
    HelperGeneral::showAndDestroy(&copy, lifetime).StartOn(*this);
    return copy;
}
