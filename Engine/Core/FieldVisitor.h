#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/ObjectRef.h"
#include "Engine/Core/TextAsset.h"
#include "Engine/Core/Vec3.h"

namespace zk {

template <class T>
class ComponentRef;

// Each component lists the fields a scene editor sets, once, by calling the visitor for each
// of them. The same list serves loading scene files, copying templates and tests.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vec3& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, ObjectRef& value) = 0;
    virtual void Field(std::string_view name, TextAsset& value) = 0;
    virtual void Field(std::string_view name, std::vector<float>& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
    virtual void Field(std::string_view name, std::vector<ObjectRef>& value) = 0;

    template <class T>
    void Field(std::string_view name, ComponentRef<T>& value) {
        Field(name, value.object());
    }

    // Enumerations are stored as their integer value, as the editor saves them.
    template <class E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E& value) {
        int raw = static_cast<int>(value);
        Field(name, raw);
        value = static_cast<E>(raw);
    }
};

}  // namespace zk
