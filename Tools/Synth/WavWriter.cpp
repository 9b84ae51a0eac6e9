/*
 * Writes mono samples as a 16-bit PCM WAV file: header first, then the data. The header holds the
 * data size, so the sample count must be known before writing starts.
 */
#include "Tools/Synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace zk::synth {

namespace {

// Shifting out the lowest byte first gives the file's byte order whatever the machine's own.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

void putHeader(std::ofstream& out, std::uint32_t dataBytes, int sampleRate) {
    constexpr int kBytesPerSample = 2;
    out.write("RIFF", 4);
    // RIFF counts what follows this field: the other 36 header bytes and the data.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);  // size of the format block
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, 1, 2);   // mono
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(sampleRate * kBytesPerSample), 4);
    putLittleEndian(out, kBytesPerSample, 2);
    putLittleEndian(out, 16, 2);
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
}

}  // namespace

void writeWav(const std::filesystem::path& file, const std::vector<float>& samples,
              int sampleRate) {
    // A bare file name has no parent path, so there is no directory to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(file.string() + ": cannot open for writing");
    putHeader(out, static_cast<std::uint32_t>(samples.size() * 2), sampleRate);
    for (float sample : samples) {
        // Clamping first keeps the result within 16 bits: 1.0 becomes 32767 and -1.0 becomes
        // -32767.
        const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        putLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    // Pushes out buffered bytes, so that a late failure such as a full disk shows in the check
    // below.
    out.flush();
    if (!out) throw std::runtime_error(file.string() + ": write failed");
}

}  // namespace zk::synth
