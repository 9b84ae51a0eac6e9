/*
 * Walks the chunks after the 12-byte RIFF header, remembers the byte rate from the format chunk
 * and returns at the data chunk. The format chunk must come first, or the length is null. The
 * offset is counted by hand alongside the stream, to tell how many bytes follow the data header.
 */
#include "Engine/Audio/WavInfo.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace zk {

namespace {

std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// A short read sets the fail bit and gives false, which also ends the chunk loop at the end of the
// file.
bool ReadExact(std::ifstream& in, unsigned char* into, std::streamsize n) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(into), n));
}

}  // namespace

std::optional<double> WavLength(const std::filesystem::path& file) {
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (error || !in || !ReadExact(in, riff.data(), 12) || std::memcmp(riff.data(), "RIFF", 4) ||
        std::memcmp(riff.data() + 8, "WAVE", 4)) {
        return std::nullopt;
    }
    std::uint32_t bytesPerSecond = 0;
    std::uint64_t at = 12;
    std::array<unsigned char, 8> chunk{};
    while (ReadExact(in, chunk.data(), 8)) {
        const std::uint32_t size = Le32(chunk.data() + 4);
        at += 8;
        if (!std::memcmp(chunk.data(), "fmt ", 4)) {
            std::array<unsigned char, 16> fmt{};
            if (size < 16 || !ReadExact(in, fmt.data(), 16)) return std::nullopt;
            bytesPerSecond = Le32(fmt.data() + 8);
            // Chunks are padded to an even size: a size of 17 skips one leftover byte and one pad
            // byte.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(chunk.data(), "data", 4)) {
            if (bytesPerSecond == 0) return std::nullopt;
            // With data starting at byte 44 of a 22094-byte file, a claimed 44100 counts as 22050.
            const std::uint64_t present = fileSize > at ? fileSize - at : 0;
            return static_cast<double>(std::min<std::uint64_t>(size, present)) / bytesPerSecond;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
        at += size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace zk
