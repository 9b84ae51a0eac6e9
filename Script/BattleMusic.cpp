/*
 * Maps wave numbers to positions in the top bar's list of audio sources and hands playback on from
 * one wave's tune to the next.
 */
#include "Script/BattleMusic.h"

#include <stdexcept>
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"

void BattleMusic::TakeFrom(zk::GameObject& menuBar) {
    const auto sources = menuBar.GetComponents<zk::AudioSource>();
    if (sources.size() < kTunes) {
        throw std::runtime_error("\"" + menuBar.path() + "\" carries " +
                                 std::to_string(sources.size()) +
                                 " audio sources; the battle's seven tunes need seven");
    }
    // Reached only when the count is right, so a throw leaves the earlier reference and all mute
    // flags untouched.
    menuBar_ = &menuBar;
    for (zk::AudioSource* tune : sources) tune->setMute(true);
}

zk::AudioSource* BattleMusic::wave(int number) const {
    // Waves count from 1, sources from 0: wave 6 is index 5, and index 6 is the winner tune.
    return number >= 1 && number <= kWaveTunes ? source(number - 1) : nullptr;
}

zk::AudioSource* BattleMusic::winner() const { return source(kWaveTunes); }

void BattleMusic::PlayWave(int number) const {
    zk::AudioSource* tune = wave(number);
    if (!tune) return;
    // Wave 1 asks for wave 0 and gets null, so nothing is stopped.
    if (zk::AudioSource* previous = wave(number - 1); previous && previous->isPlaying())
        previous->Stop();
    tune->setMute(false);
    tune->Play();
}

zk::AudioSource* BattleMusic::source(int index) const {
    zk::GameObject* menuBar = menuBar_.get();
    if (!menuBar) return nullptr;
    const auto sources = menuBar->GetComponents<zk::AudioSource>();
    // The list is fetched anew, so its size is checked again here.
    return static_cast<std::size_t>(index) < sources.size()
               ? sources[static_cast<std::size_t>(index)]
               : nullptr;
}
