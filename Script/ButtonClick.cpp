#include "Script/ButtonClick.h"

#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Assets.h"
#include "Engine/Core/GameObject.h"

namespace {

bool JustStarted() {
    const zk::GameObject* click = zk::GameObject::Find(ButtonClick::kObjectName);
    const zk::AudioSource* source = click ? click->GetComponent<zk::AudioSource>() : nullptr;
    return source && source->isPlaying() && source->time() == 0.0f;
}

}  // namespace

void ButtonClick::Play() {
    // Without the file there is no click, and nothing to warn about.
    if (JustStarted() || !zk::Assets::Find("Audio/" + std::string(kClip) + ".wav")) return;
    zk::AudioSource* click = zk::AudioSource::PlayClipAtPoint(kClip, {0.0f, 0.0f, 0.0f});
    if (!click) return;
    // The sound setting's volume silences it, but its pause does not hold it: a click held
    // would outlast its screen, and sound when the setting comes back on.
    click->setIgnoreListenerPause(true);
    click->gameObject().setName(kObjectName);
    zk::DontDestroyOnLoad(click->gameObject());
}
