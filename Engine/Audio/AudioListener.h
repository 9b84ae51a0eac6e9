#pragma once

#include "Engine/Core/Component.h"

namespace zk {

// The global listener that carries every sound effect. Its pause holds, and its volume scales,
// every audio source that does not ignore them (music sources do). The state is global, as
// there is one listener per game; the component only marks the object that hears, in scenes.
class AudioListener : public Component {
    ZK_COMPONENT(AudioListener)
public:
    static bool pause() { return pause_; }
    static void setPause(bool pause);
    // 0 (silent) to 1; values outside are clamped.
    static float volume() { return volume_; }
    static void setVolume(float volume);

private:
    static inline bool pause_ = false;
    static inline float volume_ = 1.0f;
};

}  // namespace zk
