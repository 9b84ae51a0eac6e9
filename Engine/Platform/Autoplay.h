#pragma once

#include <functional>

namespace zk {

class Engine;

// The slot for the built-in player behind --autoplay. The game fills it from a static
// registrar object, as components register themselves; the engine only carries it to the run.
class Autoplay {
public:
    // Called before every frame; it feeds pointer events through zk::Input.
    using Step = std::function<void(Engine&)>;

    static void Register(Step step);
    // Empty when the build holds no autoplayer.
    static const Step& registered();
};

}  // namespace zk
