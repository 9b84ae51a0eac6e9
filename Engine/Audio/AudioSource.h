#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"

namespace zk {

// Plays one clip, named by its resource path below Audio/ without the extension ("Music/Wave1"
// is Audio/Music/Wave1.wav). Several sources play at once. The source keeps its own playback
// position in game time, so it knows whether it is playing even without a sound device: a
// clip that does not loop stops after its length; a looping one plays until stopped.
//
// The effective gain is volume, times the listener's volume unless ignoreListenerVolume, and 0
// while muted (a muted source keeps playing silently). The listener's pause holds every source
// that does not ignore it. Switching the source or its object off stops it.
class AudioSource : public Component {
    ZK_COMPONENT(AudioSource)
public:
    AudioSource();
    ~AudioSource() override;

    void VisitFields(FieldVisitor& v) override;
    // With playOnAwake, plays each time the source comes on.
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void Play();
    void Stop();
    // Holds the clip where it is; Play() after Pause() resumes from there.
    void Pause();
    void UnPause();
    // Playing, paused by the listener included; false after Stop() or Pause().
    bool isPlaying() const { return state_ == State::Playing; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(position_); }

    const std::string& clip() const { return clip_; }
    // Stops the current clip when the name changes.
    void setClip(std::string clip);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool ignore);
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void setIgnoreListenerVolume(bool ignore);

    // Plays a clip once through the listener from a temporary object named "One shot audio"
    // at `position`, removed when the clip ends. Returns its source; null when it cannot play.
    static AudioSource* PlayClipAtPoint(const std::string& clip, Vec3 position,
                                        float volume = 1.0f);

    // Re-applies the listener's pause and volume to every source (the listener calls it).
    static void ApplyListenerToAll();
    // Around a change of device (AudioDevice::Install): every source lets go of its voice on the
    // old device, then each one playing or paused starts its clip afresh on the new one. The
    // first scene is loaded before the sound card opens, and what started playing in it (the
    // menu music) sounds as soon as there is a device.
    static void StopAllVoices();
    static void StartAllVoices();

private:
    enum class State { Stopped, Playing, Paused };

    bool Held() const;
    float EffectiveGain() const;
    void StopVoice();
    void StartVoice();
    void SyncVoice();
    void Finish();

    std::string clip_;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float volume_ = 1.0f;
    bool ignoreListenerPause_ = false;
    bool ignoreListenerVolume_ = false;

    State state_ = State::Stopped;
    double position_ = 0.0;
    double length_ = 0.0;
    int voice_ = -1;
    bool applicationPaused_ = false;
    bool oneShot_ = false;
};

}  // namespace zk
