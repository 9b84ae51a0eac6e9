#pragma once

#include <filesystem>

namespace zk {

// Where audio sources sound. Sources keep their own playback state; the device only makes
// the noise, through voices it numbers. A voice number that has finished or been reused is
// ignored, so a source never stops another's sound. The default device is silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the clip's file from its beginning; the voice, or -1 when it cannot sound.
    virtual int Start(const std::filesystem::path& file, bool loop, float gain) = 0;
    virtual void Stop(int voice) = 0;
    // A held voice keeps its place and sounds again when released.
    virtual void SetHeld(int voice, bool held) = 0;
    virtual void SetGain(int voice, float gain) = 0;

    // The device installed in the current run, or a silent one (outside any run too); a run
    // starts silent. Install(nullptr) returns to silence; the caller keeps ownership and
    // uninstalls before destroying its device. The run's sources move to the new device: a clip
    // playing when it is installed starts on it from its beginning.
    static AudioDevice& Current();
    static void Install(AudioDevice* device);
};

}  // namespace zk
