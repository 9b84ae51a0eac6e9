#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Engine/Core/FieldVisitor.h"

namespace zk {

// Sets a component's fields from its entry in a scene or template file. Object links are
// resolved through `resolve`; keys that name no field of the component are reported.
class SceneFieldReader final : public FieldVisitor {
public:
    using Resolver = std::function<ObjectRef(const nlohmann::json&)>;

    SceneFieldReader(const nlohmann::json& fields, Resolver resolve);

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vec3& value) override;
    void Field(std::string_view name, Color& value) override;
    void Field(std::string_view name, ObjectRef& value) override;
    void Field(std::string_view name, TextAsset& value) override;
    void Field(std::string_view name, std::vector<float>& value) override;
    void Field(std::string_view name, std::vector<std::string>& value) override;
    void Field(std::string_view name, std::vector<ObjectRef>& value) override;

    // Throws naming the first key of the entry that no visited field consumed.
    void CheckAllUsed() const;

    static Vec3 ReadVec3(const nlohmann::json& value);
    static Color ReadColor(const nlohmann::json& value);

private:
    const nlohmann::json* Find(std::string_view name);

    const nlohmann::json& fields_;
    Resolver resolve_;
    std::set<std::string, std::less<>> used_;
};

}  // namespace zk
