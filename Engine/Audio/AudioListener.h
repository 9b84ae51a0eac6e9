#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/RunState.h"

namespace zk {

// The global listener that carries every sound effect. Its pause holds, and its volume scales,
// every audio source that does not ignore them (music sources do). The state is the run's, as
// there is one listener per game; the component only marks the object that hears, in scenes.
// A run starts hearing, at full volume.
class AudioListener : public Component {
    ZK_COMPONENT(AudioListener)
public:
    static bool pause() { return hearing().pause; }
    static void setPause(bool pause);
    // 0 (silent) to 1; values outside are clamped.
    static float volume() { return hearing().volume; }
    static void setVolume(float volume);

private:
    struct Hearing {
        bool pause = false;
        float volume = 1.0f;
    };
    static Hearing& hearing() { return RunState::Current().part<Hearing>(); }
};

}  // namespace zk
