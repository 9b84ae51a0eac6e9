// The scene and template file loader: the input is a scene file, then after a NUL byte a
// template file that the scene may name as "Fuzz". The scene is loaded into a fresh engine
// holding a small scene of its own, with the game's and the tests' templates at hand. A load
// either replaces that scene or fails with a std::runtime_error naming a file and leaves it.

#include <stdexcept>
#include <string>

#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Engine.h"
#include "Engine/Store/Store.h"
#include "Tests/fuzz/FuzzFolder.h"
#include "Tests/fuzz/FuzzInput.h"

namespace {

constexpr std::string_view kBefore = R"({"objects": [{"name": "Before", "tag": "Player"}]})";

struct Workshop {
    FuzzFolder folder{"zelvik-fuzz-scenes"};

    Workshop() {
        zk::Log::SetEcho(false);
        zk::Assets::SetSearchDirs(
            {folder.path(), ZELVIK_SOURCE_DIR "/Tests/data/Assets", ZELVIK_SOURCE_DIR "/Assets"});
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Workshop workshop;
    workshop.folder.Empty();
    const auto [scene, fuzzTemplate] = SplitAtFirstNul(FuzzText(data, size));
    workshop.folder.Write("Scenes/Before.json", kBefore);
    workshop.folder.Write("Scenes/Fuzz.json", scene);
    workshop.folder.Write("Templates/Fuzz.json", fuzzTemplate);

    // Each input's run has a store of its own, so that no input sees what another stored.
    zk::Store store;
    zk::Engine engine({.store = &store});
    engine.LoadSceneNow("Before");
    try {
        engine.LoadSceneNow("Fuzz");
    } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        FuzzCheck(what.starts_with("Scenes/") || what.starts_with("Templates/"),
                  "errors name the file");
        FuzzCheck(engine.sceneName() == "Before", "a failed load keeps the scene it replaces");
        FuzzCheck(zk::GameObject::FindWithTag("Player") != nullptr,
                  "a failed load keeps the objects of the scene it replaces");
        return 0;
    }
    FuzzCheck(engine.sceneName() == "Fuzz", "a load names its scene");
    return 0;
}
