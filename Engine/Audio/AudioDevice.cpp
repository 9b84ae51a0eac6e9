#include "Engine/Audio/AudioDevice.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/RunState.h"

namespace zk {

namespace {

class SilentAudioDevice final : public AudioDevice {
public:
    int Start(const std::filesystem::path&, bool, float) override { return -1; }
    void Stop(int) override {}
    void SetHeld(int, bool) override {}
    void SetGain(int, float) override {}
};

// The device the run's sources sound on. It is the run's, like the sources: a device left
// installed by a run that ended is not reached by the next.
struct InstalledDevice {
    AudioDevice* device = nullptr;
};

}  // namespace

AudioDevice& AudioDevice::Current() {
    // Process-wide: it holds nothing, so every run and code outside any run share it.
    static SilentAudioDevice silent;
    RunState* run = RunState::CurrentOrNull();
    AudioDevice* installed = run ? run->part<InstalledDevice>().device : nullptr;
    return installed ? *installed : silent;
}

void AudioDevice::Install(AudioDevice* device) {
    AudioSource::StopAllVoices();
    RunState::Current().part<InstalledDevice>().device = device;
    AudioSource::StartAllVoices();
}

}  // namespace zk
