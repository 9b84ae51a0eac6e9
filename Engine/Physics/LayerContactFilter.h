#pragma once

namespace zk {

// Whether two fixtures of bodies that may touch make a contact: one of them must be a trigger,
// and the project's collision matrix must let their objects' physics layers collide. Solid
// pairs are never made: nothing solves them. Layers are read at every step, so an object moved
// to another layer is filtered by its new one from the next step on.
bool ContactAllowed(bool sensorA, int layerA, bool sensorB, int layerB);

}  // namespace zk
