#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zk {

struct AudioClip {
    std::filesystem::path file;
    double length = 0.0;  // seconds
};

// Audio clips by resource name ("Sounds/Hit" is Audio/Sounds/Hit.wav), measured once and kept.
// A clip that is missing or unreadable warns once and reads as null. The clips are the
// process's: every run finds what the first measured.
class AudioClips {
public:
    static std::optional<AudioClip> Find(const std::string& name);
    // Forgets what was measured, for a caller that changed the files or where they are found.
    static void Reset();
};

}  // namespace zk
