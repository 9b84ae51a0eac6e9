/*
 * Reads the whole file into memory and divides the sample count in the last page header by the
 * rate in the identification packet, without decoding any sound. A header cut off by the end of
 * the file gives null.
 */
#include "Engine/Audio/OggInfo.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zk {

namespace {

constexpr std::string_view kCapture = "OggS";
// Page header: capture pattern, version, flags, then the granule position at byte 6.
constexpr std::size_t kGranuleAt = 6;
constexpr std::size_t kPageHeaderSize = 27;
// The identification packet starts "\x01vorbis", then version (4 bytes), channels (1) and the
// sample rate (4, little-endian).
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr std::size_t kRateAfterIdentification = 5;

// Goes from the highest byte down: 0x22 0x56 reads as 0x5622, or 22050. The cast keeps bytes from
// 0x80 up from being sign-extended. The caller checks that the range lies inside the bytes.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

}  // namespace

std::optional<double> OggLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!bytes.starts_with(kCapture)) return std::nullopt;
    const std::size_t id = bytes.find(kIdentification);
    // This wraps around when the packet was not found, so the npos test must come before any use
    // of it.
    const std::size_t rateAt = id + kIdentification.size() + kRateAfterIdentification;
    if (id == std::string::npos || rateAt + 4 > bytes.size()) return std::nullopt;
    const std::uint64_t rate = LittleEndian(bytes, rateAt, 4);
    // Never npos, as the file is known to start with the pattern.
    const std::size_t last = bytes.rfind(kCapture);
    if (rate == 0 || last + kPageHeaderSize > bytes.size()) return std::nullopt;
    const std::uint64_t samples = LittleEndian(bytes, last + kGranuleAt, 8);
    return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace zk
