/*
 * Each setter stores its value before the sources are told, because they read it back from here to
 * update voices already sounding.
 */
#include "Engine/Audio/AudioListener.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ComponentRegistry.h"

namespace zk {

ZK_REGISTER_COMPONENT(AudioListener);

void AudioListener::setPause(bool pause) {
    pause_ = pause;
    AudioSource::ApplyListenerToAll();
}

void AudioListener::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioSource::ApplyListenerToAll();
}

}  // namespace zk
