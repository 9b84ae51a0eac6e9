#include "Engine/Core/ProjectSettings.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Core/Assets.h"

namespace zk {

namespace {

constexpr const char* kFile = "ProjectSettings.json";

std::vector<std::string> ReadList(const nlohmann::json& doc, const char* key) {
    std::vector<std::string> list = doc.at(key).get<std::vector<std::string>>();
    if (list.empty()) throw std::runtime_error(std::string(kFile) + ": \"" + key + "\" is empty");
    return list;
}

std::optional<int> IndexOf(const std::vector<std::string>& list, std::string_view name) {
    const auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end()) return std::nullopt;
    return static_cast<int>(it - list.begin());
}

std::unique_ptr<ProjectSettings>& Loaded() {
    static std::unique_ptr<ProjectSettings> settings;
    return settings;
}

}  // namespace

const ProjectSettings& ProjectSettings::Get() {
    if (!Loaded()) Reload();
    return *Loaded();
}

void ProjectSettings::Reload() {
    auto settings = std::make_unique<ProjectSettings>();
    if (Assets::Find(kFile)) {
        try {
            const auto doc = nlohmann::json::parse(Assets::ReadText(kFile));
            settings->tags_ = ReadList(doc, "tags");
            settings->physicsLayers_ = ReadList(doc, "physicsLayers");
            settings->sortingLayers_ = ReadList(doc, "sortingLayers");
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(std::string(kFile) + ": " + e.what());
        }
        if (settings->physicsLayers_.size() > 32) {
            throw std::runtime_error(std::string(kFile) + ": more than 32 physics layers");
        }
    }
    Loaded() = std::move(settings);
}

bool ProjectSettings::IsTag(std::string_view tag) const { return IndexOf(tags_, tag).has_value(); }

std::optional<int> ProjectSettings::PhysicsLayer(std::string_view name) const {
    return IndexOf(physicsLayers_, name);
}

const std::string& ProjectSettings::PhysicsLayerName(int layer) const {
    return physicsLayers_.at(static_cast<std::size_t>(layer));
}

std::optional<int> ProjectSettings::SortingLayer(std::string_view name) const {
    return IndexOf(sortingLayers_, name);
}

unsigned LayerMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (auto name : names) {
        const auto layer = ProjectSettings::Get().PhysicsLayer(name);
        if (!layer) throw std::runtime_error("unknown physics layer \"" + std::string(name) + "\"");
        mask |= 1u << *layer;
    }
    return mask;
}

}  // namespace zk
