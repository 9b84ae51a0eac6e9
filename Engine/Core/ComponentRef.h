#pragma once

#include "Engine/Core/GameObject.h"

namespace zk {

// A field that names a component by its object, as editors save such links: resolved on
// use, so it reads as empty once the object has gone.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) : object_(component ? &component->gameObject() : nullptr) {}

    T* get() const {
        GameObject* o = object_.get();
        return o ? o->GetComponent<T>() : nullptr;
    }
    T* operator->() const {
        T* c = get();
        if (!c) throw NullReference("component reference is not set: " + std::string(T::kTypeName));
        return c;
    }
    explicit operator bool() const { return get() != nullptr; }
    ObjectRef& object() { return object_; }

private:
    ObjectRef object_;
};

}  // namespace zk
