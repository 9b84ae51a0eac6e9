#pragma once

#include <functional>
#include <string_view>

#include "Engine/Core/FieldVisitor.h"

namespace zk {

class Collider2D;
class GameObject;
class Transform;

// Behaviour attached to a game object. The engine calls the life calls in the frame order
// documented in docs/architecture/Loop.md; every call is guarded, so an error thrown by one ends
// that step only and is written to the error log.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual std::string_view typeName() const = 0;
    // The fields a scene file may set; also what a copy of a template takes over.
    virtual void VisitFields(FieldVisitor&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void setEnabledWithoutCalls(bool enabled) { enabled_ = enabled; }
    // The component takes part in frames: enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Runs `step` once, after the Update calls of the first frame whose game time has
    // reached now + seconds. Dropped if this object is removed or switched off first.
    void StartRoutine(float seconds, std::function<void()> step);

    template <class T>
    T* GetComponent() const;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    long long createdFrame_ = 0;
};

// Declares the name under which a component type is registered and copied.
#define ZK_COMPONENT(Type)                               \
public:                                                  \
    static constexpr std::string_view kTypeName = #Type; \
    std::string_view typeName() const override { return kTypeName; }

}  // namespace zk
