#include "Engine/Physics/LayerContactFilter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ProjectSettings.h"
#include "Engine/Physics/FixtureCollider.h"

namespace zk {

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (!a->IsSensor() && !b->IsSensor()) return false;
    return ProjectSettings::Get().LayersCollide(FixtureCollider(*a).gameObject().layer(),
                                                FixtureCollider(*b).gameObject().layer());
}

}  // namespace zk
