#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"

namespace zk {

// Component types by name, so scene and template files can create them and copies can be
// made without knowing the concrete type.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(std::string_view name, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool Has(std::string_view name);
    static std::vector<std::string> Names();
};

template <class T>
struct ComponentRegistrar {
    ComponentRegistrar() {
        ComponentRegistry::Register(T::kTypeName, [] { return std::make_unique<T>(); });
    }
};

#define ZK_REGISTER_COMPONENT(Type) \
    static const ::zk::ComponentRegistrar<Type> zkRegistrar##Type {}

}  // namespace zk
