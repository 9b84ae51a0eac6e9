#pragma once

#include "Engine/Core/ObjectRef.h"

namespace zk {

class Collider2D;

// Two colliders that began to touch in a step, at least one of them a trigger. The object ids
// let delivery notice an object that has gone before it dereferences its collider; the side
// whose object came first into the world is the first one.
struct TriggerContact {
    Collider2D* first;
    ObjectId firstId;
    Collider2D* second;
    ObjectId secondId;
};

}  // namespace zk
