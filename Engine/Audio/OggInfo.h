#pragma once

#include <filesystem>
#include <optional>

namespace zk {

// The playing time of an Ogg Vorbis file: the last page's granule position (the number of
// samples per channel decoded by its end) over the sample rate of the identification header.
// Null when the file is missing or not an Ogg Vorbis file this can measure.
std::optional<double> OggLength(const std::filesystem::path& file);

}  // namespace zk
