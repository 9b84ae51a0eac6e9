/*
 * Forwards a component's requests to its owner object and that object's world, and turns changes
 * of the enabled flag into guarded OnEnable and OnDisable calls.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace zk {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // While awoken_ is unset or the object is inactive in the hierarchy, only the flag changes.
    if (!awoken_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        World::Guard(*this, "OnEnable", [](Component& c) { c.OnEnable(); });
    } else {
        World::Guard(*this, "OnDisable", [](Component& c) { c.OnDisable(); });
    }
}

void Component::StartRoutine(float seconds, std::function<void()> step) {
    owner_->world().routines().Start(*this, Time::gameTimeExact() + seconds, std::move(step));
}

}  // namespace zk
