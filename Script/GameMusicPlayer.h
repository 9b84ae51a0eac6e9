#pragma once

#include "Engine/Core/Component.h"

namespace zk {
class AudioSource;
}

// The menu music, the one object kept across scene loads so the tune plays on without
// restarting. Every scene that holds it makes a copy; copies remove themselves at once.
class GameMusicPlayer : public zk::Component {
    ZK_COMPONENT(GameMusicPlayer)
public:
    // The live player; null before the first one is created.
    static GameMusicPlayer* Instance();

    // The audio source of the object tagged "Music", which screens mute and unmute. Throws
    // zk::NullReference when the scene has no such object or it carries no source.
    static zk::AudioSource& TaggedSource();
    // Silences the music together with every audio source of a screen's own object.
    static void MuteWith(const zk::GameObject& screen);

    ~GameMusicPlayer() override;
    void Awake() override;
};
