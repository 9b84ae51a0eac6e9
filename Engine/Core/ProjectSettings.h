#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// The project's vocabulary shared by scenes and code: object tags, physics layers and the
// drawing order of sorting layers. Read from Assets/ProjectSettings.json on first use.
class ProjectSettings {
public:
    static const ProjectSettings& Get();
    // Replaces the loaded settings (tests); reloads from the assets when given nothing.
    static void Reload();

    bool IsTag(std::string_view tag) const;
    std::optional<int> PhysicsLayer(std::string_view name) const;
    const std::string& PhysicsLayerName(int layer) const;
    // Whether objects on these physics layers touch. Every pair does unless the optional
    // "collisionMatrix" narrows a layer to the layers it names; a pair needs both sides'
    // consent. Indices outside the list are not narrowed.
    bool LayersCollide(int a, int b) const;
    // Position in the drawing order; later layers draw on top.
    std::optional<int> SortingLayer(std::string_view name) const;
    const std::vector<std::string>& tags() const { return tags_; }
    const std::vector<std::string>& sortingLayers() const { return sortingLayers_; }

private:
    std::vector<std::string> tags_{"Untagged"};
    std::vector<std::string> physicsLayers_{"Default"};
    std::vector<std::string> sortingLayers_{"Default"};
    // One bit per partner layer for each layer; empty when every pair collides.
    std::vector<unsigned> collisionMasks_;
};

// Bit mask of the named physics layers, for point queries and contact filters.
unsigned LayerMask(std::initializer_list<std::string_view> names);

}  // namespace zk
