#include "Engine/Audio/AudioClips.h"

#include <map>

#include "Engine/Audio/OggInfo.h"
#include "Engine/Audio/WavInfo.h"
#include "Engine/Core/Assets.h"
#include "Engine/Core/WarnOnce.h"

namespace zk {

namespace {

std::map<std::string, std::optional<AudioClip>>& Cache() {
    // Process-wide: what a clip's file measures does not depend on the run.
    static std::map<std::string, std::optional<AudioClip>> cache;
    return cache;
}

struct ClipFormat {
    const char* extension;
    std::optional<double> (*length)(const std::filesystem::path&);
    const char* kind;
};

// The desktop build has WAV files; the browser build ships Ogg Vorbis, a tenth of the size.
constexpr ClipFormat kFormats[] = {{".wav", WavLength, "a PCM WAV file"},
                                   {".ogg", OggLength, "an Ogg Vorbis file"}};

std::optional<AudioClip> Measure(const std::string& name) {
    for (const ClipFormat& format : kFormats) {
        const auto file = Assets::Find("Audio/" + name + format.extension);
        if (!file) continue;
        const auto length = format.length(*file);
        if (!length) {
            WarnOnce("audio clip \"" + name + "\" cannot be loaded: " + file->string() +
                     " is not " + format.kind);
            // A file that exists but cannot be measured ends the search, so a broken .wav does not
            // fall back to an .ogg beside it.
            return std::nullopt;
        }
        return AudioClip{*file, *length};
    }
    WarnOnce("audio clip \"" + name + "\" cannot be loaded: no file Audio/" + name + ".wav");
    return std::nullopt;
}

}  // namespace

std::optional<AudioClip> AudioClips::Find(const std::string& name) {
    auto& cache = Cache();
    if (const auto it = cache.find(name); it != cache.end()) return it->second;
    // Failures are stored too, as an empty optional: a missing name is not searched for on every
    // play, and a file added later is seen only after Reset.
    return cache.emplace(name, Measure(name)).first->second;
}

void AudioClips::Reset() { Cache().clear(); }

}  // namespace zk
