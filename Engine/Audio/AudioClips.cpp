#include "Engine/Audio/AudioClips.h"

#include <map>

#include "Engine/Audio/OggInfo.h"
#include "Engine/Audio/WavInfo.h"
#include "Engine/Core/Assets.h"
#include "Engine/Render/WarnOnce.h"

namespace zk {

namespace {

std::map<std::string, std::optional<AudioClip>>& Cache() {
    static std::map<std::string, std::optional<AudioClip>> cache;
    return cache;
}

// The browser build ships its clips as Ogg Vorbis, which is a tenth of the size; the desktop
// build has only the WAV files.
std::optional<AudioClip> MeasureOgg(const std::string& name) {
    const auto file = Assets::Find("Audio/" + name + ".ogg");
    if (!file) return std::nullopt;
    const auto length = OggLength(*file);
    if (!length) {
        WarnOnce("audio clip \"" + name + "\" cannot be loaded: " + file->string() +
                 " is not an Ogg Vorbis file");
        return std::nullopt;
    }
    return AudioClip{*file, *length};
}

std::optional<AudioClip> Measure(const std::string& name) {
    const std::string path = "Audio/" + name + ".wav";
    const auto file = Assets::Find(path);
    if (!file) {
        if (const auto ogg = MeasureOgg(name)) return ogg;
        WarnOnce("audio clip \"" + name + "\" cannot be loaded: no file " + path);
        return std::nullopt;
    }
    const auto length = WavLength(*file);
    if (!length) {
        WarnOnce("audio clip \"" + name + "\" cannot be loaded: " + file->string() +
                 " is not a PCM WAV file");
        return std::nullopt;
    }
    return AudioClip{*file, *length};
}

}  // namespace

std::optional<AudioClip> AudioClips::Find(const std::string& name) {
    auto& cache = Cache();
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    return cache.emplace(name, Measure(name)).first->second;
}

void AudioClips::Reset() { Cache().clear(); }

}  // namespace zk
