#pragma once

#include "Engine/Core/ObjectRef.h"

namespace zk {
class AudioSource;
class GameObject;
}  // namespace zk

// The battle's seven tunes: the audio sources of the top bar, in order the tunes of waves 1 to
// 6 and then the winner tune. They are looked up on the top bar each time, so none is used
// after the top bar has gone.
class BattleMusic {
public:
    static constexpr int kTunes = 7;
    static constexpr int kWaveTunes = 6;

    // Takes the top bar's sources and mutes every one of them. Throws std::runtime_error when it
    // carries fewer than seven.
    void TakeFrom(zk::GameObject& menuBar);
    // The tune of wave 1 … 6; null for any other wave, before TakeFrom, or once the top bar
    // has gone.
    zk::AudioSource* wave(int number) const;
    zk::AudioSource* winner() const;
    // Starts the wave's tune unmuted, stopping the previous wave's tune if it is playing.
    void PlayWave(int number) const;

private:
    zk::AudioSource* source(int index) const;

    zk::ObjectRef menuBar_;
};
