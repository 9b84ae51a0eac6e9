#pragma once

#include <string>
#include <string_view>

namespace zk {

class GameObject;
class World;

// Scene and template files: JSON under Assets/Scenes/<name>.json and
// Assets/Templates/<name>.json, written the way a scene editor saves them. The format is
// described in docs/architecture/Core.md ("Scene files").
class SceneLoader {
public:
    // Builds the scene beside the current one and, only once it is whole, removes the old
    // scene and brings the new objects to life. A bad file leaves the current scene as it was
    // and throws std::runtime_error naming the file.
    static void Load(World& world, std::string_view sceneName);
    // The template of that name, loaded on first use and kept out of the live scene.
    static GameObject& Template(World& world, std::string_view templateName);
};

}  // namespace zk
