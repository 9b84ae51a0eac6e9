#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/FieldVisitor.h"

namespace zk {

class Component;

// The values of a component's editor-set fields, in the order the component lists them;
// taking one from a template and applying it to the copy is how copies get their values.
class FieldSnapshot {
public:
    using Remap = std::function<ObjectRef(const ObjectRef&)>;

    static FieldSnapshot Take(Component& component);
    // Object references pass through `remap`, so links inside a copied tree reach the copies.
    void ApplyTo(Component& component, const Remap& remap) const;

    using Value =
        std::variant<bool, int, float, std::string, Vec3, Color, ObjectRef, TextAsset,
                     std::vector<float>, std::vector<std::string>, std::vector<ObjectRef>>;

private:
    std::vector<Value> values_;
};

}  // namespace zk
