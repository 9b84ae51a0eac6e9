/*
 * Looks a reference's id up in the current world on each use, with id 0 meaning unset; without a
 * world every reference reads as empty.
 */
#include "Engine/Core/ObjectRef.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace zk {

ObjectRef::ObjectRef(const GameObject* object) : id_(object ? object->id() : 0) {}

GameObject* ObjectRef::get() const {
    World* world = World::CurrentOrNull();
    return world ? world->Resolve(id_) : nullptr;
}

GameObject& ObjectRef::deref() const {
    GameObject* object = get();
    if (!object)
        throw NullReference(id_ == 0 ? "object reference is not set" : "object has been removed");
    return *object;
}

}  // namespace zk
