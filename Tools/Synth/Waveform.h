#pragma once

#include <optional>
#include <string_view>

namespace zk::synth {

enum class Waveform { Square, Triangle, Saw, Sine, Noise };

// Accepts the lower-case names used in note files: square, triangle, saw, sine, noise.
std::optional<Waveform> waveformFromName(std::string_view name);

}  // namespace zk::synth
