#pragma once

#include <vector>

#include "Tools/Synth/Song.h"

namespace zk::synth {

inline constexpr int kSampleRate = 22050;

// Mixes every note of the song into mono samples at kSampleRate. A mix whose peak would pass
// kCeiling is scaled down as a whole, so the written file never clips.
inline constexpr double kCeiling = 0.95;
std::vector<float> renderSong(const Song& song);

}  // namespace zk::synth
