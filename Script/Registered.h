#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ObjectRef.h"

// A component type of which a scene holds one, reachable through T::Instance(): the one that
// woke last, a second one logging "Multiple instances!" as it takes over.
template <class T>
class Registered : public zk::Component {
public:
    // Throws zk::NullReference while none is registered.
    static T& Instance() {
        if (!instance_) {
            throw zk::NullReference("no " + std::string(T::kTypeName) + " is registered");
        }
        return static_cast<T&>(*instance_);
    }

    // A component can go without OnDestroy (its world torn down at once), so the registration
    // is withdrawn here rather than there.
    ~Registered() override {
        if (instance_ == this) instance_ = nullptr;
    }

    void Awake() override {
        if (instance_) zk::Log::Error("Multiple instances!");
        instance_ = this;
    }

private:
    static inline Registered* instance_ = nullptr;
};
