#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioDevice.h"

struct Mix_Chunk;

namespace zk {

// The sound card through SDL2_mixer: each voice is a mixer channel playing a whole clip
// loaded into memory. Open() installs it as the current device.
class MixerAudioDevice final : public AudioDevice {
public:
    // Opens the sound device; without one, retries with SDL's dummy driver; failing that,
    // logs one information line and returns null, and the game runs silent.
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    int Start(const std::filesystem::path& file, bool loop, float gain) override;
    void Stop(int voice) override;
    void SetHeld(int voice, bool held) override;
    void SetGain(int voice, float gain) override;

    // The voices sounding now (tests).
    int playingCount() const;

    static constexpr int kChannels = 32;
    // The mixer keeps every clip converted to its own format, so it mixes in the format the
    // game's clips are made in (Tools/Synth): at 44.1 kHz stereo each would take four times
    // its size in memory, 38 MB for the music alone.
    static constexpr int kFrequency = 22050;
    static constexpr int kOutputChannels = 1;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    MixerAudioDevice();
    Mix_Chunk* Chunk(const std::filesystem::path& file);
    // The channel of a voice still current, or -1.
    int ChannelOf(int voice) const;

    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    std::vector<unsigned> generations_;
};

}  // namespace zk
