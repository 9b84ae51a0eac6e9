/*
 * Remembers only the latest scene, so returning to an earlier one logs again.
 */
#include "Engine/Platform/FirstFrameNote.h"

#include "Engine/Core/Log.h"

namespace zk {

void FirstFrameNote::Presented(const std::string& scene) {
    if (scene == shownScene_) return;
    shownScene_ = scene;
    Log::Info("first frame of \"" + scene + "\" presented");
}

}  // namespace zk
