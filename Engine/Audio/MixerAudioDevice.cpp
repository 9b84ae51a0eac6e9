/*
 * Plays voices on a fixed set of mixer channels, from files loaded once and kept in chunks_ until
 * the device is destroyed. A voice number carries its channel in the low 8 bits and that channel's
 * start counter above them. Stop, SetHeld and SetGain go through ChannelOf, which refuses a number
 * once its channel has been given to a newer sound. Open must have the mixer running before it
 * calls the constructor, which allocates channels.
 */
#include "Engine/Audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/WarnOnce.h"

namespace zk {

namespace {

// About 23 ms of sound per mixing pass.
constexpr int kChunkSamples = 512;

bool OpenMixer() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    return Mix_OpenAudio(MixerAudioDevice::kFrequency, MIX_DEFAULT_FORMAT,
                         MixerAudioDevice::kOutputChannels, kChunkSamples) == 0;
}

bool OpenWithDummyDriver() {
    // SDL reads the driver hint when audio starts up, so the subsystem is shut down before
    // OpenMixer brings it up again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return OpenMixer();
}

// Room for channel numbers up to 255. Together with the 23 generation bits this fills 31 bits, so
// raising it means narrowing the 0x7FFFFF masks.
constexpr int kChannelBits = 8;

}  // namespace

void MixerAudioDevice::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (!OpenMixer() && !OpenWithDummyDriver()) {
        Log::Info(std::string("no sound device, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer marks a paused channel with the tick count of the pause, so a pause within the
    // first millisecond after SDL started (tick 0) would not hold.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    AudioDevice::Install(device.get());
    return device;
}

MixerAudioDevice::MixerAudioDevice() : generations_(kChannels, 0) {
    Mix_AllocateChannels(kChannels);
}

MixerAudioDevice::~MixerAudioDevice() {
    if (&AudioDevice::Current() == this) AudioDevice::Install(nullptr);
    Mix_HaltChannel(-1);
    // The order matters: channels are halted before the chunks they play are freed, and chunks are
    // freed while the mixer is still open. Left to the member's own destructor, they would go
    // after Mix_CloseAudio.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Chunk(const std::filesystem::path& file) {
    const std::string key = file.string();
    if (const auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) {
        // A failure is not stored, so a later Start of this file tries to load it again.
        WarnOnce("sound " + key + " cannot be loaded: " + Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(key, chunk);
    return chunk;
}

int MixerAudioDevice::Start(const std::filesystem::path& file, bool loop, float gain) {
    Mix_Chunk* chunk = Chunk(file);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        WarnOnce("all sound channels are busy; some sounds are dropped");
        return -1;
    }
    const unsigned generation = ++generations_[channel];
    // Generation 3 on channel 5 gives 3 * 256 + 5 = 773. The mask keeps the sign bit clear, so a
    // voice is never mistaken for the -1 of a failure.
    const int voice = static_cast<int>(((generation & 0x7FFFFF) << kChannelBits) | channel);
    // A mixer channel keeps the volume of its previous sound until told otherwise.
    SetGain(voice, gain);
    return voice;
}

// Voice 773 splits into channel 5 and generation 3; after the next Start on channel 5 the counter
// is 4 and the answer is -1. A finished voice still matches until its channel is reused.
int MixerAudioDevice::ChannelOf(int voice) const {
    if (voice < 0) return -1;
    const int channel = voice & ((1 << kChannelBits) - 1);
    if (channel >= kChannels) return -1;
    const unsigned generation = static_cast<unsigned>(voice) >> kChannelBits;
    return generation == (generations_[channel] & 0x7FFFFF) ? channel : -1;
}

void MixerAudioDevice::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioDevice::SetHeld(int voice, bool held) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (held) {
        Mix_Pause(channel);
    } else {
        Mix_Resume(channel);
    }
}

void MixerAudioDevice::SetGain(int voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    const float clamped = std::clamp(gain, 0.0f, 1.0f);
    // A gain of 0.5 becomes 64 of 128. The clamp also matters below 0, where Mix_Volume would only
    // query the volume.
    Mix_Volume(channel, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

// Mix_Playing counts paused channels as playing, so they are taken off.
int MixerAudioDevice::playingCount() const { return Mix_Playing(-1) - Mix_Paused(-1); }

}  // namespace zk
