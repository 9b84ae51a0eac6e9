/*
 * Keeps each source's playback state and its position in game time, and mirrors them onto a device
 * voice when it has one. Pausing, muting and volume changes update the source first, then call
 * SyncVoice, which works out hold and gain afresh from source and listener. The device never
 * reports a clip's end, so Update finds it by comparing position with length. Sources join a list
 * of the run when constructed and leave it when destroyed; listener and device changes walk that
 * list.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Audio/AudioClips.h"
#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace zk {

ZK_REGISTER_COMPONENT(AudioSource);

namespace {

// The run's sources, which a change of the listener or of the device reaches.
struct RunSources {
    std::vector<AudioSource*> sources;
};

std::vector<AudioSource*>& Sources() { return RunState::Current().part<RunSources>().sources; }

}  // namespace

AudioSource::AudioSource() { Sources().push_back(this); }

AudioSource::~AudioSource() {
    // Once the source is gone nothing else knows the voice number, so a looping clip could not be
    // stopped.
    StopVoice();
    std::erase(Sources(), this);
}

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("clip", clip_);
    v.Field("mute", mute_);
    v.Field("loop", loop_);
    v.Field("playOnAwake", playOnAwake_);
    v.Field("volume", volume_);
    v.Field("ignoreListenerPause", ignoreListenerPause_);
    v.Field("ignoreListenerVolume", ignoreListenerVolume_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) {
    applicationPaused_ = paused;
    SyncVoice();
}

void AudioSource::Update() {
    if (state_ != State::Playing || Held()) return;
    position_ += Time::deltaTime();
    if (position_ < length_) return;
    if (loop_ && length_ > 0.0) {
        // The overshoot carries into the next round: with a length of 2.0, a position of 2.2
        // becomes 0.2. A length of zero goes to Finish instead, since fmod by zero gives NaN.
        position_ = std::fmod(position_, length_);
    } else {
        Finish();
    }
}

void AudioSource::Finish() {
    Stop();
    if (oneShot_) Destroy(gameObject());
}

void AudioSource::Play() {
    if (state_ == State::Paused) {
        UnPause();
        return;
    }
    // Playing again restarts from the beginning, and a source whose new clip cannot be found is
    // left stopped.
    Stop();
    if (clip_.empty()) return;
    const auto clip = AudioClips::Find(clip_);
    if (!clip) return;
    length_ = clip->length;
    state_ = State::Playing;
    StartVoice();
}

void AudioSource::Stop() {
    StopVoice();
    state_ = State::Stopped;
    position_ = 0.0;
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    SyncVoice();
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    SyncVoice();
}

void AudioSource::setClip(std::string clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    SyncVoice();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    SyncVoice();
}

void AudioSource::setIgnoreListenerPause(bool ignore) {
    ignoreListenerPause_ = ignore;
    SyncVoice();
}

void AudioSource::setIgnoreListenerVolume(bool ignore) {
    ignoreListenerVolume_ = ignore;
    SyncVoice();
}

bool AudioSource::Held() const {
    // The application's pause holds even sources that ignore the listener's.
    return applicationPaused_ || (AudioListener::pause() && !ignoreListenerPause_);
}

float AudioSource::EffectiveGain() const {
    if (mute_) return 0.0f;
    return volume_ * (ignoreListenerVolume_ ? 1.0f : AudioListener::volume());
}

void AudioSource::StopVoice() {
    if (voice_ >= 0) AudioDevice::Current().Stop(voice_);
    voice_ = -1;
}

// The clip sounds from its beginning, so the source's position starts there too.
void AudioSource::StartVoice() {
    const auto clip = AudioClips::Find(clip_);
    if (!clip) return;
    position_ = 0.0;
    voice_ = AudioDevice::Current().Start(clip->file, loop_, EffectiveGain());
    // Start takes a gain but no hold, so a clip begun under a pause is held here.
    SyncVoice();
}

void AudioSource::SyncVoice() {
    if (voice_ < 0) return;
    AudioDevice& device = AudioDevice::Current();
    device.SetHeld(voice_, state_ == State::Paused || Held());
    device.SetGain(voice_, EffectiveGain());
}

void AudioSource::ApplyListenerToAll() {
    for (AudioSource* source : Sources()) source->SyncVoice();
}

void AudioSource::StopAllVoices() {
    for (AudioSource* source : Sources()) source->StopVoice();
}

void AudioSource::StartAllVoices() {
    for (AudioSource* source : Sources()) {
        // Paused sources get a voice too, held by SyncVoice, so that UnPause has something to
        // release.
        if (source->state_ != State::Stopped) source->StartVoice();
    }
}

AudioSource* AudioSource::PlayClipAtPoint(const std::string& clip, Vec3 position, float volume) {
    GameObject& object = World::Current().CreateObject("One shot audio");
    object.transform().setPosition(position);
    auto& source = object.AddComponent<AudioSource>();
    source.oneShot_ = true;
    source.clip_ = clip;
    source.volume_ = std::clamp(volume, 0.0f, 1.0f);
    source.Play();
    // A missing or unreadable clip leaves the source stopped, and its object is removed here
    // because Finish would never run. A device that returns -1 still counts as playing, so the
    // object lives for the clip's length.
    if (source.isPlaying()) return &source;
    Destroy(object);
    return nullptr;
}

}  // namespace zk
