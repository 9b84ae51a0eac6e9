#pragma once

#include <filesystem>
#include <vector>

namespace zk::synth {

// Writes mono 16-bit PCM, creating the file's folder if needed. Samples beyond [-1, 1] are
// clamped. Throws std::runtime_error naming the file when it cannot be written.
void writeWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace zk::synth
