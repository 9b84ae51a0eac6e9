#include "Engine/Audio/AudioDevice.h"

#include "Engine/Audio/AudioSource.h"

namespace zk {

namespace {

class SilentAudioDevice final : public AudioDevice {
public:
    int Start(const std::filesystem::path&, bool, float) override { return -1; }
    void Stop(int) override {}
    void SetHeld(int, bool) override {}
    void SetGain(int, float) override {}
};

AudioDevice* gInstalled = nullptr;

}  // namespace

AudioDevice& AudioDevice::Current() {
    static SilentAudioDevice silent;
    return gInstalled ? *gInstalled : silent;
}

void AudioDevice::Install(AudioDevice* device) {
    AudioSource::StopAllVoices();
    gInstalled = device;
    AudioSource::StartAllVoices();
}

}  // namespace zk
