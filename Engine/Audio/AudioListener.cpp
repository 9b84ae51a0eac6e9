/*
 * Writes the run's shared pause and volume, then has every source in the run bring its voice into
 * line at once.
 */
#include "Engine/Audio/AudioListener.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ComponentRegistry.h"

namespace zk {

ZK_REGISTER_COMPONENT(AudioListener);

void AudioListener::setPause(bool pause) {
    hearing().pause = pause;
    AudioSource::ApplyListenerToAll();
}

void AudioListener::setVolume(float volume) {
    hearing().volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSource::ApplyListenerToAll();
}

}  // namespace zk
