/*
 * Reads the tag, physics layer and sorting layer lists and the optional collision matrix into one
 * process-wide object, then answers lookups by a name's position in its list. Get loads on first
 * use. Reload fills a fresh object and installs it only after everything has been read, so a read
 * that throws leaves the earlier settings in place, while a successful one ends references
 * obtained from Get.
 */
#include "Engine/Core/ProjectSettings.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Core/Assets.h"

namespace zk {

namespace {

constexpr const char* kFile = "ProjectSettings.json";

// A missing key or a wrong type throws a json exception, which Reload rewraps with the file name.
std::vector<std::string> ReadList(const nlohmann::json& doc, const char* key) {
    std::vector<std::string> list = doc.at(key).get<std::vector<std::string>>();
    if (list.empty()) throw std::runtime_error(std::string(kFile) + ": \"" + key + "\" is empty");
    return list;
}

// With duplicate names the first position wins.
std::optional<int> IndexOf(const std::vector<std::string>& list, std::string_view name) {
    const auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end()) return std::nullopt;
    return static_cast<int>(it - list.begin());
}

int LayerIndex(const std::vector<std::string>& layers, const std::string& name) {
    const auto index = IndexOf(layers, name);
    if (!index) {
        throw std::runtime_error(std::string(kFile) +
                                 ": \"collisionMatrix\" names unknown layer \"" + name + "\"");
    }
    return *index;
}

// "collisionMatrix": {"Bullet": ["Target", "CameraMenu"]}: a listed layer collides only with
// the layers it names.
std::vector<unsigned> ReadCollisionMasks(const nlohmann::json& doc,
                                         const std::vector<std::string>& layers) {
    const auto matrix = doc.find("collisionMatrix");
    if (matrix == doc.end()) return {};
    // All bits set, so a layer the matrix does not list keeps every partner. With layers Default,
    // Bullet, Target and {"Bullet": ["Target"]}, Bullet's mask becomes 1 << 2 = 4 and the others
    // stay full.
    std::vector<unsigned> masks(layers.size(), ~0u);
    for (const auto& [layer, partners] : matrix->items()) {
        unsigned mask = 0;
        for (const auto& partner : partners.get<std::vector<std::string>>())
            mask |= 1u << LayerIndex(layers, partner);
        masks[static_cast<std::size_t>(LayerIndex(layers, layer))] = mask;
    }
    return masks;
}

std::unique_ptr<ProjectSettings>& Loaded() {
    // Process-wide: the settings file read once, the same for every run; Reload reads it again
    // from the asset folders as they then are.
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
    // Without the file the defaults of the member initializers stand.
    if (Assets::Find(kFile)) {
        try {
            const auto doc = nlohmann::json::parse(Assets::ReadText(kFile));
            settings->tags_ = ReadList(doc, "tags");
            settings->physicsLayers_ = ReadList(doc, "physicsLayers");
            settings->sortingLayers_ = ReadList(doc, "sortingLayers");
            // Must come before the masks are read: each layer is one bit of an unsigned, and
            // shifting by 32 or more would be undefined.
            if (settings->physicsLayers_.size() > 32) {
                throw std::runtime_error(std::string(kFile) + ": more than 32 physics layers");
            }
            settings->collisionMasks_ = ReadCollisionMasks(doc, settings->physicsLayers_);
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(std::string(kFile) + ": " + e.what());
        }
    }
    Loaded() = std::move(settings);
}

bool ProjectSettings::IsTag(std::string_view tag) const { return IndexOf(tags_, tag).has_value(); }

std::optional<int> ProjectSettings::PhysicsLayer(std::string_view name) const {
    return IndexOf(physicsLayers_, name);
}

// Throws std::out_of_range for an index outside the list; a negative one turns huge in the cast.
const std::string& ProjectSettings::PhysicsLayerName(int layer) const {
    return physicsLayers_.at(static_cast<std::size_t>(layer));
}

bool ProjectSettings::LayersCollide(int a, int b) const {
    const auto narrowed = [this](int layer) {
        return layer >= 0 && static_cast<std::size_t>(layer) < collisionMasks_.size();
    };
    // Checking both indices also keeps the shift in range. With Bullet (1) at mask 4, Target (2)
    // passes as 4 >> 2 is 1, but Default (0) fails, and so does Bullet itself unless it is named.
    const auto allows = [&](int layer, int partner) {
        return !narrowed(layer) || !narrowed(partner) ||
               (collisionMasks_[static_cast<std::size_t>(layer)] >> partner) & 1u;
    };
    return allows(a, b) && allows(b, a);
}

std::optional<int> ProjectSettings::SortingLayer(std::string_view name) const {
    return IndexOf(sortingLayers_, name);
}

// Positions 0 and 2 give 1 | 4 = 5; repeated names change nothing, and no names give 0.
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
