/*
 * The first player to wake registers itself and starts its tune; a later copy destroys its object
 * before it registers or plays. Muting goes through the object tagged "Music", looked up anew at
 * each call, not through the registration.
 */
#include "Script/GameMusicPlayer.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Script/RequiredComponent.h"
#include "Script/SceneInstance.h"
#include "Script/Tags.h"

ZK_REGISTER_COMPONENT(GameMusicPlayer);

zk::AudioSource& GameMusicPlayer::TaggedSource() {
    zk::GameObject* music = zk::GameObject::FindWithTag(Tags::Music);
    if (!music) throw zk::NullReference("no object tagged \"Music\"");
    return RequiredComponent<zk::AudioSource>(*music);
}

void GameMusicPlayer::MuteWith(const zk::GameObject& screen) {
    // The tagged source comes first: if it is missing, the exception leaves the screen's own
    // sources as they were.
    TaggedSource().setMute(true);
    for (zk::AudioSource* source : screen.GetComponents<zk::AudioSource>()) source->setMute(true);
}

GameMusicPlayer* GameMusicPlayer::Instance() { return SceneInstance<GameMusicPlayer>::Get(); }

GameMusicPlayer::~GameMusicPlayer() { SceneInstance<GameMusicPlayer>::Withdraw(*this); }

void GameMusicPlayer::Awake() {
    if (GameMusicPlayer* live = Instance(); live && live != this) {
        zk::Destroy(gameObject());
        return;
    }
    SceneInstance<GameMusicPlayer>::Set(*this);
    // A player without a source still registers and stays.
    if (auto* source = GetComponent<zk::AudioSource>()) source->Play();
    zk::DontDestroyOnLoad(gameObject());
}
