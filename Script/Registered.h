#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectRef.h"
#include "Script/SceneInstance.h"

// A component type of which a scene holds one, reachable through T::Instance(): the one that
// woke last, a second one logging "Multiple instances!" as it takes over.
template <class T>
class Registered : public zk::Component {
public:
    // Throws zk::NullReference while none is registered.
    static T& Instance() {
        T* instance = SceneInstance<T>::Get();
        if (!instance) {
            throw zk::NullReference("no " + std::string(T::kTypeName) + " is registered");
        }
        return *instance;
    }

    // A component can go without OnDestroy (its world torn down at once), so the registration
    // is withdrawn here rather than there.
    ~Registered() override { SceneInstance<T>::Withdraw(*this); }

    void Awake() override {
        if (SceneInstance<T>::Get()) zk::Log::Error("Multiple instances!");
        SceneInstance<T>::Set(static_cast<T&>(*this));
    }
};
