#pragma once

#include <filesystem>
#include <optional>

namespace zk {

// The playing time of a PCM WAV file, from its header: the data chunk's size over the format
// chunk's bytes per second. A data chunk claiming more than the file holds counts what is
// there. Null when the file is missing or not a WAV file this can measure.
std::optional<double> WavLength(const std::filesystem::path& file);

}  // namespace zk
