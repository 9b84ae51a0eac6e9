#pragma once

#include <string>

#include "Engine/Core/GameObject.h"

// The component of type T on the object; a step that needs it and finds none fails with
// zk::NullReference naming both, which ends that step only.
template <class T>
T& RequiredComponent(const zk::GameObject& object) {
    T* component = object.GetComponent<T>();
    if (!component) {
        throw zk::NullReference("\"" + object.path() + "\" has no " + std::string(T::kTypeName));
    }
    return *component;
}
