#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zk {

class GameObject;

using ObjectId = std::uint64_t;

// Raised when a step dereferences an object that is not set or has been removed. The engine
// logs it and ends the current step; the next frame runs as usual.
class NullReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A weak reference to a scene object or template, the form every component field that names
// an object takes. It resolves through the world, so it reads as empty once the object has
// been removed instead of dangling.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const GameObject* object);  // NOLINT: implicit, like assigning an object field

    GameObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    GameObject* operator->() const { return &deref(); }
    GameObject& operator*() const { return deref(); }
    ObjectId id() const { return id_; }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }

private:
    GameObject& deref() const;
    ObjectId id_ = 0;
};

}  // namespace zk
