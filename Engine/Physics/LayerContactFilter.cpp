/*
 * Tests the trigger flags first, so a solid pair is refused without a matrix lookup.
 */
#include "Engine/Physics/LayerContactFilter.h"

#include "Engine/Core/ProjectSettings.h"

namespace zk {

bool ContactAllowed(bool sensorA, int layerA, bool sensorB, int layerB) {
    return (sensorA || sensorB) && ProjectSettings::Get().LayersCollide(layerA, layerB);
}

}  // namespace zk
